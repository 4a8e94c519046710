#pragma once

#include "engine/widgets/Widgets.h"
#include "rules/rewards/RewardConfig.h"
#include "services/backend/BackendTypes.h"
#include "session/leaderboards/BaseLeaderboardScore.h"

namespace landslide
{
// A row of either board: a place and a name, lit when they are the player's own.
class LeaderboardEntryGridItem : public Component
{
public:
    void Populate(const PlayerLeaderboardEntry& leaderboardEntry);

protected:
    void Bind(Binder& binder) override;
    virtual void PopulateScore(int statValue) = 0;

private:
    void ShowRosette(std::size_t position);

    Image m_background;
    Sprite m_highlight;
    Image m_positionIcon;
    // Of the top places, by position. The others have no icon.
    std::vector<Color> m_positionColors;
    Label m_positionLabel;
    Label m_nameLabel;
};

// The level in a progression score, and the time that it took on a board that keeps time.
struct ProgressionScoreLabels
{
    void Show(int statValue) const;

    Label level;
    Label completionTime;
};

class ProgressionLeaderboardEntryGridItem : public LeaderboardEntryGridItem
{
    void Bind(Binder& binder) override;
    void PopulateScore(int statValue) override
    {
        ProgressionScoreLabels{m_levelLabel, m_completionTimeLabel}.Show(statValue);
    }

    Label m_levelLabel;
    Label m_completionTimeLabel;
};

class ProgressionLeaderboardTierGridItem : public Component
{
public:
    // Tiers and positions count from 1 here. The last tier has no end: its last position is negative.
    void Populate(int tier, const Rewards& rewards, int firstPosition, int lastPosition, int userPosition,
                  bool highlightTier);

private:
    void Bind(Binder& binder) override;

    Image m_tierIcon;
    Label m_tierLabel;
    Label m_tierRangeLabel;
    Label m_tierRewardsLabel;
};

// The three parts of an ascension score.
class AscensionLeaderboardScorePanel : public Component
{
public:
    void Populate(int scoreValue, bool useNewLine);

private:
    void Bind(Binder& binder) override;

    Label m_ascensionLevelLabel;
    Label m_progressionLevelLabel;
    Label m_completionTimeLabel;
};

class AscensionLeaderboardEntryGridItem : public LeaderboardEntryGridItem
{
    void Bind(Binder& binder) override;
    void PopulateScore(int statValue) override;

    Ref<AscensionLeaderboardScorePanel> m_scorePanel;
};
}
