/*
 * Draws floats, integers and identifiers from one shared 64-bit Mersenne Twister. Value and both
 * Range overloads go through Fraction, which uses up scripted values before it touches the
 * generator, while Guid bypasses the script.
 */
#include "engine/time/Random.h"

#include "engine/base/Math.h"

#include <fmt/format.h>

#include <deque>
#include <random>

namespace landslide::Random
{
namespace
{
std::mt19937_64 generator;
bool seeded = false;
std::deque<float> scripted;

// The standard's distributions differ between libraries, and a seed must give the same game everywhere.
double Fraction()
{
    if (scripted.empty())
        return static_cast<double>(generator() >> 11) / static_cast<double>((1ULL << 53) - 1);
    const float value = scripted.front();
    scripted.pop_front();
    return value;
}

std::uint64_t SystemBits()
{
    std::random_device device;
    return std::uint64_t{device()} << 32 | device();
}
}

float Value()
{
    return static_cast<float>(Fraction());
}

float Range(float lowest, float highest)
{
    return Lerp(lowest, highest, Value());
}

int Range(int first, int end)
{
    if (end <= first)
        return first;
    const std::int64_t count = std::int64_t{end} - first;
    // Fraction can be 1: for Range(0, 6) that gives 6, which is held to 5. The count is 64-bit
    // because end - first can overflow an int.
    return static_cast<int>(first + std::min(count - 1, static_cast<std::int64_t>(Fraction() * double(count))));
}

std::string Guid()
{
    const std::uint64_t high = seeded ? generator() : SystemBits();
    const std::uint64_t low = seeded ? generator() : SystemBits();
    std::string text = fmt::format("{:016x}{:016x}", high, low);
    // From the back, so that each insertion leaves the remaining positions valid.
    for (const int at : {20, 16, 12, 8})
        text.insert(at, "-");
    return text;
}

void Seed(std::uint64_t seed)
{
    generator.seed(seed);
    seeded = true;
    scripted.clear();
}

void SeedFromSystem()
{
    Seed(SystemBits());
    // Seed has just set the flag; clearing it keeps Guid on the system's random bits.
    seeded = false;
}

void Script(const std::vector<float>& values)
{
    scripted.assign(values.begin(), values.end());
}
}
