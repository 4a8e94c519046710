/*
 * Opens the popup for one shop offer while the player is in an event, unless the last popup was
 * too recent. The offer is the first in the order of the shop's list that is marked for a popup,
 * meets its prerequisites and has an enabled row in the shop dialog. The time of the last popup is
 * one user timer shared by the offers, while the length of the wait comes from the offer found.
 */
#include "liveops/offers/OfferPopupManager.h"

#include "core/time/TimeManager.h"
#include "engine/base/Math.h"
#include "liveops/events/UserEventManager.h"
#include "liveops/offers/views/OfferPopupDialog.h"
#include "rules/prerequisites/PrerequisiteHelper.h"
#include "session/user/UserManager.h"
#include "shop/catalogue/ShopManager.h"
#include "shop/views/ShopDialog.h"
#include "shop/views/ShopTimedGridItems.h"
#include "ui/dialogs/DialogManager.h"

namespace landslide
{
namespace
{
constexpr const char* SEEN_TIMER = "OfferInterstitialSeen";

// Only the fixed-day rows are found by name.
bool IsRowEnabled(const ShopItemConfig& item)
{
    // While there is no shop dialog no row can be found, and so no offer is.
    auto* row = ShopDialog::instance ? ShopDialog::instance->GetShopEventFixedDayGridItemByName(item.name) : nullptr;
    return row && row->IsEnable();
}

const ShopItemConfig* FindOffer()
{
    if (const auto* items = ShopManager::instance().GetShopItemConfigs())
        for (const ShopItemConfig& item : *items)
            if (item.showPopup && PrerequisiteHelper::CheckPrerequisites(item.prereqs) && IsRowEnabled(item))
                return &item;
    return nullptr;
}
}

bool OfferPopupManager::TryShowOfferPopup(const std::string& trackingOrigin) const
{
    if (!GameManager::InEvent())
        return false;
    UserEventManager::instance().SetEventOnFirstDayFlag();
    UserEventManager::instance().SetEventOnLastDayFlag();
    const ShopItemConfig* offer = FindOffer();
    // Opening comes last, and the timer is set only after it succeeds, so a dialog that does not
    // open uses up no cooldown. Seen at 1000 with a cooldown of 600, the offer is held back up to
    // 1599 and may open at 1600.
    if (!offer || ServerTime() < SaturatedTimeSum(GetOfferInterstitialSeenTimer(), offer->interstitialCooldown) ||
        !DialogManager::Open<OfferPopupDialog>(*offer, trackingOrigin))
        return false;
    SetOfferInterstitialSeenTimer(ServerTime());
    return true;
}

std::int64_t OfferPopupManager::GetOfferInterstitialSeenTimer()
{
    // The 0 stands in when no time was saved, far enough back that an ordinary cooldown has long
    // passed.
    return UserManager::instance().GetTimer(SEEN_TIMER, 0, GameMode::UserEvent);
}

void OfferPopupManager::SetOfferInterstitialSeenTimer(std::int64_t value)
{
    UserManager::instance().SetTimer(SEEN_TIMER, value, GameMode::UserEvent);
}
}
