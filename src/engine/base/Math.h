#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

namespace landslide
{
// In stage units, y up.
struct Vector2
{
    float x = 0;
    float y = 0;

    float Length() const { return std::hypot(x, y); }
    Vector2 operator+(Vector2 other) const { return {x + other.x, y + other.y}; }
    Vector2 operator-(Vector2 other) const { return {x - other.x, y - other.y}; }
    Vector2 operator*(float factor) const { return {x * factor, y * factor}; }
    bool operator==(const Vector2&) const = default;
};

// Channels run from 0 to 1.
struct Color
{
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color FromRgb(std::uint32_t rgb)
    {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, 1};
    }

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

inline float Clamp01(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

// Not clamped: some easing curves overshoot.
inline float Lerp(float from, float to, float t)
{
    return from + (to - from) * t;
}

inline Vector2 Lerp(Vector2 from, Vector2 to, float t)
{
    return from + (to - from) * t;
}

inline Color Lerp(Color from, Color to, float t)
{
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

// The nearest 32-bit value. A fraction is cut off, and what is not a number gives 0.
template<class Number>
int Saturate(Number value)
{
    constexpr double LOWEST = std::numeric_limits<int>::min();
    constexpr double HIGHEST = std::numeric_limits<int>::max();
    const auto wide = static_cast<double>(value);
    return std::isnan(wide) ? 0 : static_cast<int>(std::clamp(wide, LOWEST, HIGHEST));
}

// The nearest 64-bit value, for times: a fraction is cut off, and what is not a number gives 0.
inline std::int64_t SaturateTime(double value)
{
    // The largest double below 2^63, so that the cast stays defined.
    constexpr double HIGHEST = 9'223'372'036'854'774'784.0;
    return std::isnan(value) ? 0 : static_cast<std::int64_t>(std::clamp(value, -HIGHEST, HIGHEST));
}

// The last second of the year 9999. No clock reads, and no play keeps, a time or a duration beyond it either way, so a
// saved one beyond it is damage; the sums of a few such times still fit the clocks' milliseconds.
constexpr std::int64_t LATEST_TIME = 253'402'300'799;
// A clock's reading leaves room below that for the durations that the game adds to it, which are 32-bit: the player's
// time travel, then a reset or an expiry ahead. Nearer, the saves would hold times that the next launch refuses.
constexpr std::int64_t LATEST_READING = LATEST_TIME - 2 * std::int64_t{std::numeric_limits<int>::max()};
// Every reading of a clock stops at that bound, the device's as much as a kept one running on, so that no play writes
// a time that the next launch refuses.
constexpr std::int64_t HeldReading(std::int64_t time)
{
    return std::clamp(time, -LATEST_READING, LATEST_READING);
}
constexpr bool IsHeldTime(std::int64_t time)
{
    return time >= -LATEST_TIME && time <= LATEST_TIME;
}

// A time moved on by a duration; a saved time at the end of the range stays there.
inline std::int64_t SaturatedTimeSum(std::int64_t time, std::int64_t seconds)
{
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(time, seconds, &sum))
        return sum;
    return seconds > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

inline std::int64_t SaturatedTimeDifference(std::int64_t later, std::int64_t earlier)
{
    std::int64_t difference = 0;
    if (!__builtin_sub_overflow(later, earlier, &difference))
        return difference;
    return earlier < 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

inline int SaturatedSum(std::int64_t a, std::int64_t b)
{
    return Saturate(a + b);
}

inline int SaturatedProduct(int a, int b)
{
    return Saturate(std::int64_t{a} * b);
}
}
