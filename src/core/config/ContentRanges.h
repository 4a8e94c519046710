#pragma once

#include "bignum/BigInteger.h"
#include "engine/json/Json.h"

#include <algorithm>
#include <cmath>
#include <optional>

// The values that content may write in its bounded fields. A record with one outside is refused whole: the game
// would otherwise play a value that no play can mean.
namespace landslide::ContentRanges
{
// The last level that content may name: at the least growth that raises a goal, 2, the goal there has 302 digits,
// which no income reaches. The bound of a save's levels rises with the content's last, and must stay in reach.
constexpr int LAST_LEVEL = 1000;
// Content writes the starting prices and pay that play multiplies up: the shipped content's longest has 46 digits,
// and the abbreviations name amounts up to about 300. A longer number means nothing that a player sees, and slows
// every sum that it enters.
constexpr std::size_t MOST_DIGITS = 300;

bool IsAmount(const BigInteger& amount);
bool IsPositiveAmount(const BigInteger& amount);
// None at all is no amount to bound.
bool IsOptionalAmount(const std::optional<BigInteger>& amount);
// Whether the text makes no more digits than an amount may have, told before it is read: "9e99999" is short, but its
// number takes as long to build as a hundred thousand digits.
bool IsAmountText(std::string_view text);
bool IsAmountWritten(const Json& written);

constexpr Range<int> LEVEL{[](const int& level) { return level >= 0 && level <= LAST_LEVEL; }, "from 0 to 1000"};
constexpr Range<int> COUNT{[](const int& count) { return count >= 0; }, "0 or more"};
constexpr Range<BigInteger> AMOUNT{IsAmount, "a whole number from 0, of at most 300 digits", IsAmountWritten};
constexpr Range<std::optional<BigInteger>> OPTIONAL_AMOUNT{
    IsOptionalAmount, "a whole number from 0, of at most 300 digits", IsAmountWritten};
constexpr Range<BigInteger> POSITIVE_AMOUNT{IsPositiveAmount, "a whole number from 1, of at most 300 digits",
                                            IsAmountWritten};
constexpr Range<int> WHOLE_SECONDS{[](const int& seconds) { return seconds > 0; }, "a whole number of seconds above 0"};
constexpr Range<float> SECONDS{[](const float& seconds) { return std::isfinite(seconds) && seconds > 0; },
                               "a number of seconds above 0"};

template<class Value>
bool IsFinite(const Value& value)
{
    if constexpr (std::is_floating_point_v<Value>)
        return std::isfinite(value);
    else
        return true;
}

// None at all is no number to bound.
template<class Value, class Test>
bool Holds(const Value& value, Test test)
{
    if constexpr (requires { value.has_value(); })
        return !value || Holds(*value, test);
    else
        return IsFinite(value) && test(value);
}

// For the numbers that mean the same kind of thing in many records: counts, periods, multipliers and the like.
template<class Value>
constexpr Range<Value> FROM_ZERO{[](const Value& value)
                                 { return Holds(value, [](const auto& number) { return number >= 0; }); }, "0 or more"};
template<class Value>
constexpr Range<Value> ABOVE_ZERO{[](const Value& value)
                                  { return Holds(value, [](const auto& number) { return number > 0; }); }, "above 0"};
// An order, a layer or a priority: any number sorts.
template<class Value>
constexpr Range<Value> ANY_NUMBER{[](const Value& value) { return Holds(value, [](const auto&) { return true; }); },
                                  "a number"};
template<class List>
constexpr Range<List> EACH_FROM_ZERO{
    [](const List& list)
    {
        if constexpr (requires { typename List::mapped_type; })
            return std::ranges::all_of(list, [](const auto& entry) { return entry.second >= 0; });
        else
            return std::ranges::all_of(list, [](const auto& value) { return IsFinite(value) && value >= 0; });
    },
    "numbers of 0 or more"};

// An amount's range bounds its digits before it is built: AMOUNT.
template<class Value>
concept Number = !std::is_same_v<Value, BigInteger> && !std::is_same_v<Value, std::optional<BigInteger>>;

template<class Record, Number Value>
FieldRange<Record, Value> FromZero(Value Record::* field)
{
    return {field, FROM_ZERO<Value>};
}

template<class Record, Number Value>
FieldRange<Record, Value> AboveZero(Value Record::* field)
{
    return {field, ABOVE_ZERO<Value>};
}

template<class Record, Number Value>
FieldRange<Record, Value> AnyNumber(Value Record::* field)
{
    return {field, ANY_NUMBER<Value>};
}

template<class Record, class Value>
FieldRange<Record, Value> EachFromZero(Value Record::* field)
{
    return {field, EACH_FROM_ZERO<Value>};
}

template<class Record>
FieldRange<Record, int> Level(int Record::* field)
{
    return {field, LEVEL};
}
}
