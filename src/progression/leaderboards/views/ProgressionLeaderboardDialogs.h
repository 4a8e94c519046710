/*
 * Declares a profile, a global and a tier dialog on top of shared leaderboard dialogs. Their
 * board() overrides choose the LeaderboardFeature that inherited code works with, and the other
 * overrides supply what differs, such as the header text or the way a score is filled in.
 */
#pragma once

#include "progression/leaderboards/views/LeaderboardDialogs.h"

namespace landslide
{
class ProgressionLeaderboardProfileDialog : public LeaderboardProfileDialog
{
public:
    void OnViewTiersClick();
    void OnGlobalLeaderboardClick() override;

private:
    void Bind(Binder& binder) override;
    LeaderboardFeature& board() const override;
    void PopulateScore(const PlayerLeaderboardEntry& entry) override;
    void Introduce() override;

    Image m_profileBackground;
    Image m_tierIcon;
    Label m_tierLabel;
    Label m_levelLabel;
    Label m_completionTimeLabel;
};

class ProgressionLeaderboardGlobalDialog : public LeaderboardGlobalDialog
{
    LeaderboardFeature& board() const override;
    std::string GetHeaderText() const override;
};

// The tiers with their places and, in an event, their rewards.
class ProgressionLeaderboardTierDialog : public LeaderboardDialog
{
public:
    void Populate(std::string_view trackingOrigin);

private:
    void Bind(Binder& binder) override;
    LeaderboardFeature& board() const override;
    void PopulateTiersPanel();
    // A tier is given by its first and last position, so one tier can cover a range of places,
    // such as 4 to 10.
    void AddTier(std::size_t index, int firstPosition, int lastPosition);
    void PopulateInfoPanel();

    Widget m_infoPanel;
    Label m_infoLabel;
};
}
