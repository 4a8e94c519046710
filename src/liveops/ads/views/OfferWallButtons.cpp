/*
 * Offers two entrances to the offer wall, of which one shows at a time: both Refresh methods test
 * the same promotion state with opposite results. The plain button opens the wall at once, while
 * the promotion's button names the bonus, asks for confirmation and then goes through a shop item.
 */
#include "liveops/ads/views/OfferWallButtons.h"

#include "core/assets/SpriteManager.h"
#include "core/time/TimeUtil.h"
#include "liveops/ads/AdManager.h"
#include "shop/catalogue/ShopManager.h"
#include "ui/dialogs/DialogHelper.h"

namespace landslide
{
namespace
{
void OpenWallThroughShopItem()
{
    // Without an offer wall item in the shop, accepting opens nothing; with several, the first is
    // used.
    if (const auto items = ShopManager::instance().GetShopItemConfigsByPurchaseType(ShopItemPurchaseType::OfferWall);
        !items.empty())
        AdManager::instance().DisplayOfferWall(items.front());
}
}

void OfferWallButton::Refresh()
{
    view().SetActive(!AdManager::instance().IsOfferWallPromoActive());
}

void OfferWallButton::OnClick()
{
    AdManager::instance().DisplayOfferWall();
}

void OfferWallPromoButton::Refresh()
{
    const AdManager& ads = AdManager::instance();
    view().SetActive(ads.IsOfferWallPromoActive());
    // A hidden button needs neither icon nor countdown.
    if (!view().IsActive())
        return;
    SetIconSprite(SpriteManager::instance().GetSprite(ads.GetOfferWallIcon()));
    const int timeLeft = ads.GetOfferWallPromoTimeLeft();
    SetLabelText(timeLeft >= 1 ? TimeUtil::FormatTime(timeLeft, 2) : "");
}

void OfferWallPromoButton::OnClick()
{
    const std::string bonus = std::to_string(AdManager::instance().GetOfferWallPromoBonus());
    DialogHelper::DisplayFancyConfirm({.messageText = Localize("ConfirmMessage_OfferWallPromo", {{"bonus", bonus}}),
                                       .acceptButtonText = Localize("ConfirmButton_OfferWallPromo"),
                                       .acceptButtonCallback = OpenWallThroughShopItem,
                                       .cancelButtonText = Localize("Close"),
                                       .forceClose = true});
}
}
