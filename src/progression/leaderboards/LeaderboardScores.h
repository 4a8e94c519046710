#pragma once

#include "core/time/TimeUtil.h"
#include "session/leaderboards/BaseLeaderboardScore.h"

namespace landslide
{
struct UserEventScheduleConfig;

// The first value of these scores takes the places from ten million up. One more, and a score could outgrow 32 bits.
constexpr int PRIMARY_SCORE_MAX = 213;
constexpr int PRIMARY_SCORE_BUFF = 10'000'000;

// Packs ascensions and level; a more recent ascension breaks ties. Unpacks to those two and the seconds since the
// ascension, in whole hours.
class AscensionLeaderboardScore : public BaseLeaderboardScore
{
public:
    static constexpr int SECONDARY_SCORE_MAX = 999;
    static constexpr int SECONDARY_SCORE_BUFF = 10'000;
    static constexpr int TERTIARY_SCORE_MAX = 9999;
    static constexpr int TERTIARY_SCORE_DIVISOR = TimeUtil::SECONDS_PER_HOUR;

    void Encrypt() override;
    void Decrypt() override;
};

// Packs a level; reaching it earlier in the event breaks ties. Unpacks to the level and the seconds that it took.
class EventProgressionLeaderboardScore : public BaseLeaderboardScore
{
public:
    static constexpr int TIME_BUFFER = 30 * TimeUtil::SECONDS_PER_DAY;

    void Encrypt() override;
    void Decrypt() override;

    const UserEventScheduleConfig* scheduleConfig = nullptr;
};
}
