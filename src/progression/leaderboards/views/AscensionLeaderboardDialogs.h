/*
 * Declares the ascension board's profile and global dialogs, which fill in the hooks of the shared
 * base dialogs; loading and listing entries stays in those bases.
 */
#pragma once

#include "progression/leaderboards/views/LeaderboardDialogs.h"
#include "progression/leaderboards/views/LeaderboardGridItems.h"

namespace landslide
{
class AscensionLeaderboardProfileDialog : public LeaderboardProfileDialog
{
public:
    void Refresh() override { RefreshProfilePanel(); }
    void OnGlobalLeaderboardClick() override;

private:
    void Bind(Binder& binder) override;
    LeaderboardFeature& board() const override;
    void PopulateScore(const PlayerLeaderboardEntry& entry) override;
    void RefreshProfilePanel();

    Ref<AscensionLeaderboardScorePanel> m_scorePanel;
    /* Time since the last ascension, unlike the time inside the score that m_scorePanel shows. */
    Label m_ascensionTimeLabel;
};

class AscensionLeaderboardGlobalDialog : public LeaderboardGlobalDialog
{
    LeaderboardFeature& board() const override;
    std::string GetHeaderText() const override;
};
}
