/*
 * Declares the grid item for a player's result in an event run. The widgets are filled from a
 * small cached state, which is worked out anew from the leaderboard at each refresh.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/Widgets.h"
#include "rules/rewards/RewardConfig.h"

namespace landslide
{
class InventoryGridItem;
struct UserEventScheduleConfig;

// Where the player stands in one run of an event, and what that is worth.
class UserEventRewardsGridItem : public Component
{
public:
    // StatusText uses the values before Valid as an index into its keys, so a new state needs a
    // key at the same place, and Valid stays last.
    enum class DisplayState
    {
        NoLeaderboardForEvent,
        LoadingLeaderboard,
        NotRanked,
        Valid,
    };

    // Serves both as the delay before the first tick and as the time between ticks.
    static constexpr float UPDATE_INTERVAL = 1;

    void Populate(const UserEventScheduleConfig& scheduleConfig);
    void RefreshState();
    void PopulateLeaderboardInfoContainer() const;
    void PopulateRewardsInfoContainer() const;
    void RefreshRewardsTimer() const;
    void OnGetAroundPlayerLeaderboardSuccess(const std::string& leaderboardName);

    Image background;
    Widget leaderboardInfoContainer;
    Image tierIcon;
    Label positionLabel;
    Label levelLabel;
    Label completionTimeLabel;
    Widget rewardsInfoContainer;
    Label rewardsTitle;
    Label rewardsDescriptionLabel;
    Label rewardsTimerLabel;
    Label reachLevelTimerLabel;
    // May be null, in which case no badge is drawn.
    Ref<InventoryGridItem> badgesGridItem;
    Label statusLabel;

private:
    void Bind(Binder& binder) override;
    void Refresh();
    void PopulateBadge() const;
    void PopulateScore() const;
    const Rewards* EventRewards() const;

    // Not owned. Null until Populate, which has to run before any refresh.
    const UserEventScheduleConfig* m_scheduleConfig = nullptr;
    std::string m_leaderboardName;
    DisplayState m_state = DisplayState::NoLeaderboardForEvent;
    // The leader's is 0.
    int m_position = 0;
    // The packed score; below 1 the player counts as unranked.
    int m_statValue = 0;
};
}
