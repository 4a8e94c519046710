/*
 * Shows the trophies of one type as a list under a heading with counts. Populate stores the type,
 * which every later step reads, and builds the heading, the rows and their order. Start subscribes
 * to TrophyManager's signal, and from then on Refresh updates the existing rows in place after
 * each pass or claim instead of building them anew.
 */
#include "progression/trophies/views/TrophiesDialog.h"

#include "bignum/BigIntegerUtil.h"
#include "core/assets/SpriteManager.h"
#include "core/localization/LocalizationManager.h"
#include "economy/resources/ResourceManager.h"
#include "engine/scene/Binder.h"
#include "liveops/events/UserEventManager.h"
#include "liveops/events/views/UserEventDialogs.h"
#include "progression/trophies/TrophyManager.h"
#include "progression/trophies/views/EventTab.h"
#include "progression/trophies/views/TieredRows.h"
#include "progression/trophies/views/TrophiesGridItem.h"
#include "ui/UIUtil.h"
#include "ui/dialogs/DialogManager.h"

namespace landslide
{
namespace
{
struct Heading
{
    const char* sprite;
    const char* titleKey;
    const char* countKey;
};

// Null, with a warning, for a type that has no heading here, as is the case for epic badges.
const Heading* HeadingOf(std::string_view type)
{
    static const StringMap<Heading> HEADINGS{
        {TrophyType::TROPHY, {"zmr_trophies", "DialogTitle_TrophiesDialog", "TrophyCount"}},
        {TrophyType::SECRET_UPGRADE, {"secret_icon", "DialogTitle_TrophiesDialog_SecretUpgrade", "SecretUpgradeCount"}},
        {TrophyType::USER_EVENT_ACHIEVEMENT,
         {"achievements_icon", "DialogTitle_TrophiesDialog_UserEventAchievements", "UserEventAchievementCount"}},
    };
    const Heading* heading = HEADINGS.Find(type);
    if (!heading)
        Log::Warning("Unsupported trophy type {}", type);
    return heading;
}
}

void TrophiesDialog::Bind(Binder& binder)
{
    BaseDialog::Bind(binder);
    BIND_PARTS(binder, trophyCount, premiumCurrencyContainer, premiumCurrencyAmount, trophiesGridItemTemplate,
               trophiesGridItemLayout, currentEventIcon, tabFrame, trophyIcon);
    BIND_HANDLERS(binder, &TrophiesDialog::OnCurrentEventClicked);
}

void TrophiesDialog::Start()
{
    BaseDialog::Start();
    // That has put up the default title, which suits only one of the types.
    if (!trophyType.empty())
        PopulateHeading();
    TrophyManager::instance().trophiesUpdatedCallbacks.Add(this, &TrophiesDialog::Refresh);
}

void TrophiesDialog::Populate(std::string_view type)
{
    trophyType = type;
    PopulateHeading();
    PopulateTrophyGridItems();
    RefreshHeaderPanel();
    // Sorting needs the rows, so it comes after they are built.
    SortTrophies();
    ShowEventIcon(currentEventIcon, UserEventManager::instance().GetEligibleScheduleConfig());
}

void TrophiesDialog::PopulateHeading()
{
    const Heading* heading = HeadingOf(trophyType);
    // An unknown type blanks the title, and the icon and tab frame stay as they were.
    SetTitleText(heading ? Localize(heading->titleKey) : "");
    if (!heading)
        return;
    trophyIcon.SetSprite(SpriteManager::instance().GetSprite(heading->sprite));
    tabFrame.SetActive(trophyType == TrophyType::USER_EVENT_ACHIEVEMENT);
}

void TrophiesDialog::PopulateTrophyGridItems()
{
    UIUtil::DestroyChildren(trophiesGridItemLayout);
    // The list refers to the rows just destroyed, so it is emptied along with them.
    trophyGridItems.clear();
    for (const auto& entry : TrophyManager::instance().GetTrophyEntriesByType(trophyType))
        if (auto* row = UIUtil::AddChildComponent<TrophiesGridItem>(trophiesGridItemLayout, trophiesGridItemTemplate))
        {
            // The scene object takes the trophy's name, so a row can be told apart by the trophy
            // it shows.
            row->object().SetName(entry->name);
            row->Populate(entry);
            trophyGridItems.push_back(row);
        }
}

void TrophiesDialog::Refresh()
{
    RefreshHeaderPanel();
    RefreshTrophyGridItems();
    // Comes last because a claim changes what is left to collect, and with it the order.
    SortTrophies();
}

void TrophiesDialog::RefreshHeaderPanel()
{
    const TrophyManager& trophies = TrophyManager::instance();
    // The counts are sums of tiers, not of trophies: two trophies with three tiers each give a
    // maximum of 6. Without a heading the old text stays.
    if (const Heading* heading = HeadingOf(trophyType))
        trophyCount.SetText(
            Localize(heading->countKey, {{"current", std::to_string(trophies.GetCurrentTrophyCount(trophyType))},
                                         {"max", std::to_string(trophies.GetMaxTrophyCount(trophyType))}}));

    // The premium balance belongs to the display outside events, so during an event it is hidden
    // and not looked up.
    premiumCurrencyContainer.SetActive(!GameManager::InEvent());
    if (!GameManager::InEvent())
        premiumCurrencyAmount.SetText(
            BigIntegerUtil::Abbreviate(ResourceManager::instance().GetResource(ResourceType::PREMIUM)));
}

void TrophiesDialog::RefreshTrophyGridItems()
{
    for (const auto& row : trophyGridItems)
        if (row)
            row->Refresh();
}

// The other rows keep their order, so a row that was just collected does not jump away.
void TrophiesDialog::SortTrophies()
{
    std::vector<TieredRows::Row> collectable;
    // Only rows with an amount are handed on. If rows A, B and C hold 0, 5 and 20, the list
    // becomes C, B, A.
    for (const auto& row : trophyGridItems)
        if (row && row->GetUnclaimedAmount() > 0)
            collectable.push_back({row->GetTrophyEntry(), row->view()});
    TieredRows::MoveToTop(std::move(collectable));
}

void TrophiesDialog::OnCurrentEventClicked()
{
    // Closes in any case; the info dialog follows only if an eligible event is still found at the
    // time of the click.
    Close();
    if (const auto* schedule = UserEventManager::instance().GetEligibleScheduleConfig(false))
        DialogManager::Open<UserEventInfoDialog>(schedule);
}
}
