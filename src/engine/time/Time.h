#pragma once

#include <cstdint>
#include <string>

// The one clock. Tests and the bot run it by hand.
namespace landslide::Time
{
// The length of this frame, with and without the time scale.
float DeltaTime();
float UnscaledDeltaTime();

// Adds this frame's game time to `timer`. Once it reaches `interval`, the timer starts again and the answer is true.
bool Elapsed(float& timer, float interval);

// Seconds from the start to the beginning of this frame, with and without the time scale.
double GameTime();
double UnscaledTime();

// Seconds since the start, read now. Always above 0.
double RealTime();

// The device's calendar clock, in seconds since 1970 UTC and within the bound of every reading of a clock, and how far
// its time zone is ahead of UTC.
double UnixTime();
int UtcOffset();

// A start of the machine, and its own clock: seconds since that start, the time it slept included, which no change of
// the calendar moves. An empty id names no start, as on a machine that tells none.
struct Boot
{
    std::string id;
    double clock = 0;
};
Boot CurrentBoot();

std::int64_t FrameCount();

float TimeScale();
void SetTimeScale(float scale);

// Frames a second; 0 or less follows the display.
int TargetFrameRate();
void SetTargetFrameRate(int rate);

// While the game loads, frames follow each other as fast as they can.
bool IsLoading();
void SetLoading(bool loading);

// For the main loop and whoever drives it by hand.
void UseSystemClock();
// The machine's clock runs on from the reading given, with the manual clock.
void UseManualClock(double unixTime, Boot boot = {});
bool IsManual();
void AdvanceManualClock(double seconds);
void ShiftCalendar(double seconds);
// Game time stands still in a frame that is paused.
void BeginFrame(bool paused = false);
}
