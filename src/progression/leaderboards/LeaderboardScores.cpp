/*
 * Packs the values of a score into one int that sorts as the board ranks, and unpacks it again.
 * Each value is held to its own decimal places, so a later one cannot spill into an earlier one.
 */
#include "progression/leaderboards/LeaderboardScores.h"

#include "core/time/TimeManager.h"
#include "engine/base/Math.h"
#include "liveops/events/UserEventsConfig.h"
#include "progression/ascension/AscensionManager.h"

namespace landslide
{
void AscensionLeaderboardScore::Encrypt()
{
    if (decryptedValues.size() < 2)
        return;
    const int elapsed = AscensionManager::instance().GetTimeSinceLastAscension();
    // Loses 1 for each whole hour and stops at 0.
    const int recency = elapsed < 1 ? 0 : std::max(TERTIARY_SCORE_MAX - elapsed / TERTIARY_SCORE_DIVISOR, 0);
    // Ascension 3, level 120 and two hours give 30,000,000 + 1,200,000 + 9,997 = 31,209,997.
    // Decrypt turns the 9,997 back into 7,200 seconds.
    encryptedValue = std::clamp(decryptedValues[0], 0, PRIMARY_SCORE_MAX) * PRIMARY_SCORE_BUFF +
                     std::clamp(decryptedValues[1], 0, SECONDARY_SCORE_MAX) * SECONDARY_SCORE_BUFF + recency;
}

void AscensionLeaderboardScore::Decrypt()
{
    if (encryptedValue > 0)
        decryptedValues = {encryptedValue / PRIMARY_SCORE_BUFF,
                           encryptedValue % PRIMARY_SCORE_BUFF / SECONDARY_SCORE_BUFF,
                           (TERTIARY_SCORE_MAX - encryptedValue % SECONDARY_SCORE_BUFF) * TERTIARY_SCORE_DIVISOR};
}

void EventProgressionLeaderboardScore::Encrypt()
{
    if (decryptedValues.empty() || !scheduleConfig)
        return;
    const int timeToSpare =
        TimeHelper::GetTimeRemainingUntilEvent(SaturatedTimeSum(scheduleConfig->GetStartTimestamp(), TIME_BUFFER));
    // Level 50 reached one day in has 29 days to spare, which gives 500,000,000 + 2,505,600 =
    // 502,505,600.
    encryptedValue = std::clamp(decryptedValues[0], 0, PRIMARY_SCORE_MAX) * PRIMARY_SCORE_BUFF +
                     std::clamp(timeToSpare, 0, PRIMARY_SCORE_BUFF - 1);
}

void EventProgressionLeaderboardScore::Decrypt()
{
    if (encryptedValue > 0)
        decryptedValues = {encryptedValue / PRIMARY_SCORE_BUFF, TIME_BUFFER - encryptedValue % PRIMARY_SCORE_BUFF};
}
}
