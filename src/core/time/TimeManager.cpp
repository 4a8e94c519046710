/*
 * Keeps a running server time and the timers stored with the user, and offers helpers that compare
 * events with that time. SetServerTime records an answer together with the real time at which it
 * came; GetClockTime adds what has passed since, and serverTime adds the time-travel offset on
 * top. Until an answer has been set, the clock reads 0 and logs an error.
 */
#include "core/time/TimeManager.h"

#include "engine/base/Math.h"
#include "engine/time/Time.h"
#include "session/user/UserManager.h"

namespace landslide
{
namespace
{
std::int64_t MillisecondsSinceYearOne()
{
    constexpr std::int64_t AT_UNIX_EPOCH = 62'135'596'800'000;
    return AT_UNIX_EPOCH + std::llround(Time::UnixTime() * 1000);
}

std::int64_t GetTimer(const char* key)
{
    return UserManager::instance().GetTimer(key, 0, GameMode::Default);
}

void SetTimer(const char* key, std::int64_t value)
{
    UserManager::instance().SetTimer(key, value, GameMode::Default);
}
}

std::int64_t TimeManager::serverTime() const
{
    const std::int64_t clock = GetClockTime();
    // An unset clock stays 0, so the offset alone is never taken for a time.
    return clock < 1 ? 0 : SaturatedTimeSum(clock, GetTimeTravelDuration());
}

std::int64_t TimeManager::GetClockTime() const
{
    if (m_serverTime < 1)
    {
        Log::Error("Server time has not been set yet.");
        return 0;
    }
    // Between answers the time runs at the real pace, whatever the device's calendar does meanwhile: a calendar set
    // back would stop every timer, and one set forward would skip them ahead without the server's word.
    const auto elapsed = static_cast<std::int64_t>(Time::RealTime() - m_realTimeWhenServerTimeWasSet);
    // Never goes back: if 1000 was already given out and a new answer leads to 995, the reading
    // stays 1000 until the new count passes it.
    m_latest = std::max(m_latest, HeldReading(SaturatedTimeSum(m_serverTime, elapsed)));
    return m_latest;
}

void TimeManager::SetServerTime(std::int64_t value, bool deviceClock)
{
    m_serverTime = HeldReading(value);
    m_serverIsDeviceClock = deviceClock;
    // Has to be taken together with the value, as elapsed time is counted from here.
    m_realTimeWhenServerTimeWasSet = Time::RealTime();
    Log::Info("serverTime.set {}", value);
}

std::int64_t TimeManager::GetDeviceClockLag() const
{
    // Keeps only the case where the held clock is ahead of the device: 1000 against 940 gives 60,
    // and 940 against 1000 gives 0.
    return std::max<std::int64_t>(GetDeviceClockLead(), 0);
}

std::int64_t TimeManager::GetDeviceClockLead() const
{
    // Testing for an unset time first avoids the error that GetClockTime would log.
    if (!m_serverIsDeviceClock || m_serverTime < 1)
        return 0;
    // Uses GetClockTime rather than serverTime, so time travel does not count as a difference
    // between clocks.
    return SaturatedTimeDifference(GetClockTime(), TimeUtil::GetDeviceTime());
}

std::int64_t TimeManager::GetTimeTravelDuration() const
{
    return GetTimer(TimerKey::TIME_TRAVEL);
}

void TimeManager::SetTimeTravelDuration(std::int64_t value)
{
    SetTimer(TimerKey::TIME_TRAVEL, value);
    SetDirty();
}

std::int64_t TimeManager::GetGlobalCreatedAtTime() const
{
    return GetTimer(TimerKey::CREATED_AT);
}

void TimeManager::SetGlobalCreatedAtTime(std::int64_t value)
{
    SetTimer(TimerKey::CREATED_AT, value);
}

std::int64_t TimeManager::GetGlobalSavedAtTime() const
{
    return GetTimer(TimerKey::SAVED_AT);
}

void TimeManager::SetGlobalSavedAtTime(std::int64_t value)
{
    SetTimer(TimerKey::SAVED_AT, value);
}

std::int64_t TimeManager::GetSecondLevelReachedTimer() const
{
    return GetTimer(TimerKey::SECOND_LEVEL_REACHED);
}

void TimeManager::SetSecondLevelReachedTimer(std::int64_t value)
{
    SetTimer(TimerKey::SECOND_LEVEL_REACHED, value);
}

void TimeManager::Awake()
{
    startTime = MillisecondsSinceYearOne();
}

void TimeManager::Update()
{
    frameCount = Saturate(Time::FrameCount());
    deltaTime = Time::DeltaTime();
    realtimeSinceStartup = Time::RealTime();
}

int TimeHelper::GetTimeElapsedSinceEvent(std::int64_t eventTime)
{
    return Saturate(GetTimePassedFromServerSince(eventTime));
}

int TimeHelper::GetTimeRemainingUntilEvent(std::int64_t eventTime)
{
    // Converted before the sign is turned, because the lowest 64-bit value cannot be negated. An
    // event at 100 with the server at 130 gives -30, not 0.
    return Saturate(-static_cast<double>(GetTimePassedFromServerSince(eventTime)));
}

std::int64_t TimeHelper::GetTimePassedFromServerSince(std::int64_t value)
{
    return SaturatedTimeDifference(ServerTime(), value);
}

std::int64_t TimeHelper::GetTimeSinceGameStart()
{
    const std::int64_t startTime = TimeManager::instance().startTime;
    // In milliseconds and from Time::UnixTime, like startTime, so neither server time nor time
    // travel affects it.
    return MillisecondsSinceYearOne() - startTime;
}

DateTime TimeHelper::GetServerDateTime()
{
    return TimeUtil::FromUnixTimestamp(ServerTime());
}

DateTime TimeHelper::UnixTimeStampToDateTime(double unixTimeStamp)
{
    // Scaling before rounding keeps the fraction: 1.5 adds 1500 milliseconds.
    return TimeUtil::GetLocalDateTime(0) + std::chrono::milliseconds(std::llround(unixTimeStamp * 1000));
}
}
