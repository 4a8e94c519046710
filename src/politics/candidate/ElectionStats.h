#pragma once

#include "economy/stats/GameplayStat.h"

namespace landslide
{
// Its base gathers the points earned since the last progress update, so its modifiers speed elections up and leave
// the income alone.
class ElectionFundsStat : public GameplayStat
{
public:
    explicit ElectionFundsStat(std::string name, BigInteger base = 0) : GameplayStat(std::move(name), std::move(base))
    {
    }
};

// Its base follows the candidate's level.
class ElectionGoalStat : public GameplayStat
{
public:
    explicit ElectionGoalStat(std::string name, BigInteger base = 0) : GameplayStat(std::move(name), std::move(base)) {}

    static BigInteger CalculateElectionGoal(int level);

    // A stat is worked out once a frame, and the level may rise in the middle of one.
    void OnLevelChanged() { Invalidate(); }

private:
    void ApplyBase() override;

    int m_cachedCandidateLevel = -1;
};
}
