/*
 * Works out the funds an election asks for, as the goal base times the goal growth to the power of
 * the level, and recalculates this stat's base only when the candidate's level has changed.
 */
#include "politics/candidate/ElectionStats.h"

#include "bignum/MathBigInteger.h"
#include "engine/base/Log.h"
#include "politics/candidate/CandidateManager.h"

namespace landslide
{
BigInteger ElectionGoalStat::CalculateElectionGoal(int level)
{
    const CandidateManager& candidate = CandidateManager::instance();
    if (!candidate.config)
    {
        Log::Warning("config is null, can't calculate election goal.");
        return 1;
    }
    if (level < 0)
        Log::Warning("given level of {} is less than zero. Defaulting to zero.", level);
    // Base 100 and growth 2 at level 3 give 800; a negative level counts as 0.
    return candidate.GetGoalBase() * MathBigInteger::Pow(candidate.GetGoalGrowth(), std::max(level, 0));
}

void ElectionGoalStat::ApplyBase()
{
    if (const int level = CandidateManager::instance().GetCandidateLevel(); level != m_cachedCandidateLevel)
    {
        baseValue = CalculateElectionGoal(level);
        m_cachedCandidateLevel = level;
    }
    GameplayStat::ApplyBase();
}
}
