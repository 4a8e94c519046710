/*
 * Fits the shared dialogs to the progression board, and adds a dialog that lists its tiers with
 * their rewards. The profile dialog leads to both the tier and the global dialog. The tier dialog
 * loads no entries: it builds its rows at once from the manager's config, reward group and current
 * position. Tier indexes and positions count from 0 in the manager and from 1 on screen, so the
 * code here adds 1 on the way. In an event, titles change and extra text or a tutorial may appear.
 */
#include "progression/leaderboards/views/ProgressionLeaderboardDialogs.h"

#include "core/assets/SpriteManager.h"
#include "core/localization/LocalizationManager.h"
#include "engine/scene/Binder.h"
#include "liveops/events/UserEventManager.h"
#include "progression/leaderboards/ProgressionLeaderboardManager.h"
#include "progression/leaderboards/views/LeaderboardGridItems.h"
#include "tutorials/TutorialManager.h"
#include "ui/UIUtil.h"
#include "ui/dialogs/DialogManager.h"

namespace landslide
{
void ProgressionLeaderboardProfileDialog::Bind(Binder& binder)
{
    LeaderboardProfileDialog::Bind(binder);
    BIND_PARTS(binder, m_profileBackground, m_tierIcon, m_tierLabel, m_levelLabel, m_completionTimeLabel);
    BIND_HANDLERS(binder, &ProgressionLeaderboardProfileDialog::OnViewTiersClick);
}

LeaderboardFeature& ProgressionLeaderboardProfileDialog::board() const
{
    return ProgressionLeaderboardManager::instance();
}

void ProgressionLeaderboardProfileDialog::PopulateScore(const PlayerLeaderboardEntry& entry)
{
    SpriteManager& sprites = SpriteManager::instance();
    // With no activated template the background keeps the sprite that it has.
    if (const UserEventTemplateConfig* world = UserEventManager::instance().activatedTemplate)
        m_profileBackground.SetSprite(sprites.GetEventGridBackground(world->name));
    // Index 0 is shown as tier 1, which is how the icon and name lookups count too.
    const int tier = ProgressionLeaderboardManager::instance().GetTierIndexFromPosition(entry.Position) + 1;
    m_tierIcon.SetSprite(sprites.GetProgressionLeaderboardTierIcon(tier));
    m_tierLabel.SetText(LocalizationManager::instance().GetProgressionLeaderboardTierName(tier));
    ProgressionScoreLabels{m_levelLabel, m_completionTimeLabel}.Show(entry.StatValue);
}

// Runs from Populate once the dialog has shown its entries or begun to wait for them, so the
// tutorial may start before the results are in. The main game keeps its standard title.
void ProgressionLeaderboardProfileDialog::Introduce()
{
    if (!GameManager::InEvent())
        return;
    SetTitleText(Localize("EventProgressionLeaderboardProfileDialogTitle"));
    TutorialManager::instance().TryTriggerTutorial(TutorialName::EVENT_PROGRESSION_LEADERBOARD);
}

void ProgressionLeaderboardProfileDialog::OnViewTiersClick()
{
    DialogManager::Open<ProgressionLeaderboardTierDialog>(GetTypeName());
}

void ProgressionLeaderboardProfileDialog::OnGlobalLeaderboardClick()
{
    DialogManager::Open<ProgressionLeaderboardGlobalDialog>(GetTypeName());
}

LeaderboardFeature& ProgressionLeaderboardGlobalDialog::board() const
{
    return ProgressionLeaderboardManager::instance();
}

std::string ProgressionLeaderboardGlobalDialog::GetHeaderText() const
{
    // The first tier lends its name to the header, and maxResults tells how many places are
    // listed.
    return Localize("ProgressionLeaderboardGlobalDialogTitle",
                    {{"tier", LocalizationManager::instance().GetProgressionLeaderboardTierName(1)},
                     {"positions", std::to_string(maxResults)}});
}

void ProgressionLeaderboardTierDialog::Bind(Binder& binder)
{
    LeaderboardDialog::Bind(binder);
    BIND_PARTS(binder, m_infoPanel, m_infoLabel);
}

LeaderboardFeature& ProgressionLeaderboardTierDialog::board() const
{
    return ProgressionLeaderboardManager::instance();
}

void ProgressionLeaderboardTierDialog::Populate(std::string_view trackingOrigin)
{
    // Used here just to track the impression, as no entries are requested.
    leaderboardName = board().GetLeaderboardName();
    if (GameManager::InEvent())
        SetTitleText(Localize("EventProgressionLeaderboardTierDialogTitle"));
    PopulateTiersPanel();
    PopulateInfoPanel();
    TrackImpression(trackingOrigin);
}

// Each number in the config is the last place of a tier, and one more tier follows them. With 10,
// 50 and 100 the rows are 1 to 10, 11 to 50, 51 to 100, and a fourth that is given 100 and -1. An
// empty config gives no rows.
void ProgressionLeaderboardTierDialog::PopulateTiersPanel()
{
    UIUtil::DestroyChildren(m_gridItemLayout);
    const std::vector<int> tiers = ProgressionLeaderboardManager::instance().GetTiers();
    for (std::size_t index = 0; index < tiers.size(); ++index)
        AddTier(index, index == 0 ? 1 : tiers[index - 1] + 1, tiers[index]);
    // The last tier is told by the place that it lies beyond.
    if (!tiers.empty())
        AddTier(tiers.size(), tiers.back(), -1);
}

void ProgressionLeaderboardTierDialog::AddTier(std::size_t index, int firstPosition, int lastPosition)
{
    const ProgressionLeaderboardManager& manager = ProgressionLeaderboardManager::instance();
    const std::vector<Rewards>* group = manager.GetRewardGroup();
    const int position = manager.GetLoggedInUserPosition();
    // The position is negative while the player has no place, and then no tier is lit. This test
    // needs the position as counted from 0; the row below gets it plus 1, so 0 is shown as 1.
    const bool isOwn = position >= 0 && manager.GetTierIndexFromPosition(position) == int(index);
    // The group is null in the main game and may have fewer entries than there are tiers. In both
    // cases the row gets empty rewards, and its prize label stays blank.
    if (auto* row = UIUtil::AddChildComponent<ProgressionLeaderboardTierGridItem>(m_gridItemLayout, m_gridItemTemplate))
        row->Populate(int(index) + 1, group && index < group->size() ? (*group)[index] : Rewards(), firstPosition,
                      lastPosition, position + 1, isOwn);
}

void ProgressionLeaderboardTierDialog::PopulateInfoPanel()
{
    // The panel only has a text for events, so it is hidden in the main game.
    m_infoPanel.SetActive(GameManager::InEvent());
    if (GameManager::InEvent())
        m_infoLabel.SetText(Localize("EventProgressionLeaderboardTierDialogInfo"));
}
}
