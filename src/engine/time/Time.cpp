#include "engine/time/Time.h"

#include "engine/base/Math.h"

#include <algorithm>
#include <ctime>
#include <fstream>

namespace landslide::Time
{
namespace
{
// Some timers read 0 as "never".
constexpr double FIRST_READING = 0.001;
// After a stall, animations take one long step and not a leap.
constexpr double LONGEST_SYSTEM_STEP = 1.0 / 3;

// In whole seconds and their fraction, since a count of nanoseconds overflows in 2262.
double SecondsOn(clockid_t system)
{
    timespec reading{};
    clock_gettime(system, &reading);
    return static_cast<double>(reading.tv_sec) + static_cast<double>(reading.tv_nsec) * 1e-9;
}

// Seconds since the machine started, counting the time it slept, so that a deadline in view stays in step with the
// calendar through a sleep; it only goes forward.
double SecondsSinceBoot()
{
    return SecondsOn(CLOCK_BOOTTIME);
}

// The kernel draws a new one at each start of the machine.
std::string SystemBootId()
{
    std::string id;
    std::getline(std::ifstream("/proc/sys/kernel/random/boot_id"), id);
    return id;
}

struct Clock
{
    bool manual = false;
    Boot manualBoot;
    double started = SecondsSinceBoot();
    double manualSeconds = 0;
    double calendarOffset = 0;

    double unscaledTime = FIRST_READING;
    double gameTime = 0;
    float unscaledDelta = 0;
    float delta = 0;
    std::int64_t frame = 0;
    float scale = 1;
    int targetFrameRate = 0;
    bool loading = false;
};

Clock clock;
}

float DeltaTime()
{
    return clock.delta;
}

float UnscaledDeltaTime()
{
    return clock.unscaledDelta;
}

bool Elapsed(float& timer, float interval)
{
    timer += clock.delta;
    if (timer < interval)
        return false;
    timer = 0;
    return true;
}

double GameTime()
{
    return clock.gameTime;
}

double UnscaledTime()
{
    return clock.unscaledTime;
}

double RealTime()
{
    const double elapsed = clock.manual ? clock.manualSeconds : SecondsSinceBoot() - clock.started;
    return FIRST_READING + elapsed;
}

// Held within the bound of every reading, since the game adds durations to it.
double UnixTime()
{
    const double now = clock.manual ? clock.manualSeconds : SecondsOn(CLOCK_REALTIME);
    constexpr auto BOUND = static_cast<double>(LATEST_READING);
    return std::clamp(clock.calendarOffset + now, -BOUND, BOUND);
}

Boot CurrentBoot()
{
    if (clock.manual)
        return {clock.manualBoot.id, clock.manualBoot.clock + clock.manualSeconds};
    static const std::string id = SystemBootId();
    return {id, SecondsSinceBoot()};
}

int UtcOffset()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    return !clock.manual && localtime_r(&now, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

std::int64_t FrameCount()
{
    return clock.frame;
}

float TimeScale()
{
    return clock.scale;
}

void SetTimeScale(float scale)
{
    clock.scale = std::max(scale, 0.0f);
}

int TargetFrameRate()
{
    return clock.targetFrameRate;
}

void SetTargetFrameRate(int rate)
{
    clock.targetFrameRate = rate;
}

bool IsLoading()
{
    return clock.loading;
}

void SetLoading(bool loading)
{
    clock.loading = loading;
}

void UseSystemClock()
{
    clock = {};
}

void UseManualClock(double unixTime, Boot boot)
{
    clock = {.manual = true, .manualBoot = std::move(boot), .calendarOffset = unixTime};
}

bool IsManual()
{
    return clock.manual;
}

void AdvanceManualClock(double seconds)
{
    clock.manualSeconds += seconds;
}

void ShiftCalendar(double seconds)
{
    clock.calendarOffset += seconds;
}

void BeginFrame(bool paused)
{
    const double now = RealTime();
    const double elapsed = now - clock.unscaledTime;
    const double step = paused ? 0 : clock.manual ? elapsed : std::min(elapsed, LONGEST_SYSTEM_STEP);
    clock.unscaledTime = now;
    clock.unscaledDelta = static_cast<float>(elapsed);
    clock.delta = static_cast<float>(step * clock.scale);
    clock.gameTime += step * clock.scale;
    ++clock.frame;
}
}
