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
}

// The time that the game's rules go by: unix seconds, in step with the backend.
class TimeManager : public ServiceSingleton<TimeManager>
{
public:
    int serverTime() const;
    void SetServerTime(int value);

    // These timers are always the main game's.
    int GetTimeTravelDuration() const;
    void SetTimeTravelDuration(int value);
    int GetGlobalCreatedAtTime() const;
    void SetGlobalCreatedAtTime(int value);
    int GetGlobalSavedAtTime() const;
    void SetGlobalSavedAtTime(int value);
    int GetSecondLevelReachedTimer() const;
    void SetSecondLevelReachedTimer(int value);

    // Milliseconds since the year 1.
    std::int64_t startTime = 0;
    int frameCount = 0;
    double realtimeSinceStartup = 0;
    float deltaTime = 0;

private:
    void Awake() override;
    void Update() override;

    int m_deviceTimeWhenServerTimeWasSet = 0;
    int m_serverTime = 0;
};

inline int ServerTime()
{
    return TimeManager::instance().serverTime();
}

namespace TimeHelper
{
int GetTimeElapsedSinceEvent(int eventTime);
int GetTimeRemainingUntilEvent(int eventTime);
std::int64_t GetTimePassedFromServerSince(int value);
// In milliseconds.
std::int64_t GetTimeSinceGameStart();
DateTime GetServerDateTime();
// In the device's zone.
DateTime UnixTimeStampToDateTime(double unixTimeStamp);
}
}
