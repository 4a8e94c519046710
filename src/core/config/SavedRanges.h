#pragma once

#include "bignum/BigInteger.h"
#include "bignum/CoefficientConfig.h"
#include "engine/base/Math.h"
#include "engine/json/Json.h"

#include <limits>
#include <string>

// The values that play can leave in each field of a save. A record declares them once, beside itself:
//     inline auto SavedRangesOf(const TimeWarpPackModel*) { return std::tuple{Saved(&TimeWarpPackModel::amount, COUNT)}; }
// A range of a list, map or optional field holds for each value in it. A save is checked against them when it is read
// and before it is written, so that the game never writes what its next start refuses; a save with a value outside
// them was not written by play, and is left as it is.
namespace landslide
{
template<class Record, class Field, class Value>
struct SavedRange
{
    Field Record::* field;
    const Range<Value>& range;
};

template<class Record, class Field, class Value>
SavedRange<Record, Field, Value> Saved(Field Record::* field, const Range<Value>& range)
{
    return {field, range};
}

namespace SavedRanges
{
// Time away is paid for a week at the most.
constexpr int LONGEST_TIME_AWAY_PAID = 7 * 24 * 60 * 60;
// Every frame pays the whole cycles that a floor's or a generator's time holds and keeps the rest, which the rounding
// of a float may leave below zero; but a floor collected by tap keeps all of the time that filled it until the tap.
// A floor runs time at its speed, whose stat saturates at an int of hundredths, and holds no more than the longest
// time away paid at that speed, about 1.3e13 s: a warp longer still fills it only that far, as the time away would.
constexpr float MOST_CYCLE_SECONDS =
    static_cast<float>(LONGEST_TIME_AWAY_PAID) * (static_cast<float>(std::numeric_limits<int>::max()) / 100);
// Earlier builds kept up to the longest replay of time (its seconds an int) at that speed, about 4.6e16 s; a save of
// theirs is read as far as play now fills a floor, rather than refused.
constexpr float EARLIER_MOST_CYCLE_SECONDS =
    static_cast<float>(std::numeric_limits<int>::max()) * (static_cast<float>(std::numeric_limits<int>::max()) / 100);
// A candidate's milestone grants a box's pulls once a run, 71 in all in the shipped content; they are drawn one by one
// when the player asks. A hundred thousand outlasts any life of runs, and is still drawn in a moment.
constexpr int MOST_PENDING_PULLS = 100'000;

bool IsAmount(const BigInteger& amount);
bool IsStatAmount(const BigInteger& amount);

// Play adds to a saved amount or count only through these, which stop at the top of the range (and an amount at its
// foot too): a save that loads is then never refused at its next write, as one past the top would be, or wrap.
BigInteger Saturated(BigInteger amount);
inline void AddAmount(BigInteger& amount, const BigInteger& delta)
{
    amount = Saturated(amount + delta);
}
inline void AddCount(int& count, int units)
{
    count = SaturatedSum(count, units);
}

constexpr Range<BigInteger> AMOUNT{IsAmount, "a whole number from 0, of at most 3000 digits"};
// A resource's statistic counts what play spends against what it makes, so it may fall below zero.
constexpr Range<BigInteger> STAT{IsStatAmount, "a whole number of at most 3000 digits"};
constexpr Range<int> COUNT{[](const int& count) { return count >= 0; }, "0 or more"};
// A floor is bought no further than the table of its prices' growth.
constexpr Range<int> FLOORS{[](const int& floors) { return floors >= 0 && floors <= CoefficientConfig::TABLE_SIZE; },
                            "from 0 to 3000"};
// A counter is a level, an index, a place on a board or a count, each bounded where its feature reads it.
constexpr Range<int> COUNTER{[](const int&) { return true; }, "a whole number"};
constexpr Range<int> PENDING_PULLS{[](const int& pulls) { return pulls >= 0 && pulls <= MOST_PENDING_PULLS; },
                                   "from 0 to 100000"};
constexpr Range<int> DURATION{[](const int& seconds) { return seconds >= 0; }, "a number of seconds from 0"};
// Times and durations of the timers alike, which no clock reads beyond the year 9999 either way.
constexpr Range<std::int64_t> TIME{[](const std::int64_t& time) { return IsHeldTime(time); },
                                   "a time no further than the year 9999 from 1970"};
// Set by a clock, which reads no time before 1970 and no later than the year 9999.
constexpr Range<std::int64_t> CLOCK_TIME{[](const std::int64_t& time) { return time >= 0 && time <= LATEST_TIME; },
                                         "a time from 1970 to the year 9999"};
constexpr Range<float> CYCLE_SECONDS{[](const float& seconds)
                                     { return std::isfinite(seconds) && std::abs(seconds) <= MOST_CYCLE_SECONDS; },
                                     "a number of seconds no further than 1.3e13 from 0"};
// The machine's own clock, which may read from before the moment that the game counts it from.
constexpr Range<double> MACHINE_SECONDS{[](const double& seconds)
                                        { return std::isfinite(seconds) && std::abs(seconds) <= LATEST_TIME; },
                                        "a number of seconds no further than the year 9999 from 1970"};
}

namespace detail
{
// The way from the model to a value, spelt out only when a value is refused.
struct SavedPath
{
    const SavedPath* parent = nullptr;
    std::string_view part;
    std::string key;

    std::string Text() const;
};

template<class T>
concept SavedList = std::ranges::range<T> && !std::is_convertible_v<T, std::string_view> && !std::is_same_v<T, Json> &&
                    !std::is_same_v<T, Dictionary> && !std::is_same_v<T, JsonArray>;

[[noreturn]] void RefuseSaved(const SavedPath& path, const Json& value, std::string_view range);

template<class Value, class Held>
void CheckEachSaved(const SavedPath& path, const Held& held, const Range<Value>& range)
{
    if constexpr (std::is_same_v<Held, Value>)
    {
        if (!range.holds(held))
            RefuseSaved(path, WriteJson(held), range.text);
    }
    else if constexpr (Map<Held>)
    {
        for (const auto& [key, value] : held)
            CheckEachSaved(SavedPath{&path, {}, WriteKey(key)}, value, range);
    }
    else if constexpr (Nullable<Held>)
    {
        if (held)
            CheckEachSaved(path, *held, range);
    }
    else
    {
        for (const auto& value : held)
            CheckEachSaved(path, value, range);
    }
}

template<class T>
void CheckSaved(const SavedPath& path, const T& value)
{
    if constexpr (Record<T>)
    {
        if constexpr (requires { SavedRangesOf(&value); })
            std::apply(
                [&](const auto&... each)
                { (CheckEachSaved(SavedPath{&path, FieldKey(each.field)}, value.*each.field, each.range), ...); },
                SavedRangesOf(&value));
        boost::mp11::mp_for_each<Fields<T>>([&](auto field)
                                            { CheckSaved(SavedPath{&path, KeyOf(field.name)}, value.*field.pointer); });
    }
    else if constexpr (Map<T> && !std::is_same_v<T, Dictionary>)
    {
        for (const auto& [key, entry] : value)
            CheckSaved(SavedPath{&path, {}, WriteKey(key)}, entry);
    }
    else if constexpr (Nullable<T>)
    {
        if (value)
            CheckSaved(path, *value);
    }
    else if constexpr (SavedList<T>)
    {
        for (const auto& entry : value)
            CheckSaved(path, entry);
    }
}
}

// Throws JsonError, naming the first value of the record, its records, lists and maps, that is outside its range.
template<class T>
void CheckSavedRanges(const T& record)
{
    detail::CheckSaved(detail::SavedPath{}, record);
}
}
