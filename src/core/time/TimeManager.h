#pragma once

#include "core/lifecycle/ServiceSingleton.h"
#include "core/time/TimeUtil.h"

namespace landslide
{
namespace TimerKey
{
constexpr const char* CREATED_AT = "createdAt";
constexpr const char* SAVED_AT = "savedAt";
constexpr const char* LAST_IDLE = "lastIdle";
constexpr const char* TIME_TRAVEL = "timeTravel";
constexpr const char* SECOND_LEVEL_REACHED = "secondLevelReached";
// How far the campaign's calendar has come back to the device's clock, all told.
constexpr const char* CALENDAR_MOVED_BACK = "calendarMovedBack";
// The number of the last of the calendar's moves that a model has followed: a model saved without it has followed none.
constexpr const char* CALENDAR_MOVES = "calendarMoves";
}

// The time that the game's rules go by: unix seconds, in step with the backend. It never runs backwards.
class TimeManager : public ServiceSingleton<TimeManager>
{
public:
    std::int64_t serverTime() const;
    // The same without the player's time travel.
    std::int64_t GetClockTime() const;
    void SetServerTime(std::int64_t value, bool deviceClock = false);
    // How far the device's calendar is behind the game's time, where the server's clock is the device's own: time that
    // was played or paid already. 0 for a server with a clock of its own, which the device's may differ from freely.
    std::int64_t GetDeviceClockLag() const;
    // The same, less than 0 while the game's time is behind the device's calendar.
    std::int64_t GetDeviceClockLead() const;

    // These timers are always the main game's.
    std::int64_t GetTimeTravelDuration() const;
    void SetTimeTravelDuration(std::int64_t value);
    std::int64_t GetGlobalCreatedAtTime() const;
    void SetGlobalCreatedAtTime(std::int64_t value);
    std::int64_t GetGlobalSavedAtTime() const;
    void SetGlobalSavedAtTime(std::int64_t value);
    std::int64_t GetSecondLevelReachedTimer() const;
    void SetSecondLevelReachedTimer(std::int64_t value);

    // Milliseconds since the year 1.
    std::int64_t startTime = 0;
    int frameCount = 0;
    double realtimeSinceStartup = 0;
    float deltaTime = 0;

private:
    void Awake() override;
    void Update() override;

    double m_realTimeWhenServerTimeWasSet = 0;
    std::int64_t m_serverTime = 0;
    bool m_serverIsDeviceClock = false;
    // The latest time given, which outlives each setting.
    mutable std::int64_t m_latest = 0;
};

inline std::int64_t ServerTime()
{
    return TimeManager::instance().serverTime();
}

namespace TimeHelper
{
// Durations are 32-bit, and stop at the ends of their range.
int GetTimeElapsedSinceEvent(std::int64_t eventTime);
int GetTimeRemainingUntilEvent(std::int64_t eventTime);
std::int64_t GetTimePassedFromServerSince(std::int64_t value);
// In milliseconds.
std::int64_t GetTimeSinceGameStart();
DateTime GetServerDateTime();
// In the device's zone.
DateTime UnixTimeStampToDateTime(double unixTimeStamp);
}
}
