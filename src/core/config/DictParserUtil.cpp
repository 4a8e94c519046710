/*
 * Finds a key in a loosely typed dictionary, converts its value to the kind asked for, and reports
 * a missing or unreadable value as null. ParseText, ParseNumber and ParseFlag turn that result
 * into C++ types, and the readers with fixed keys build on them. ParseBool and ParseInt also leave
 * a per-thread mark when they had to fall back to false or 0, which TakeMissingBoolOrInt collects.
 */
#include "core/config/DictParserUtil.h"

#include "core/time/TimeUtil.h"

namespace landslide
{
bool ComparisonUtil::Compare(int value1, int value2, std::string_view comparisonType)
{
    using namespace ComparisonType;
    // Codes match exactly: Compare(3, 5, "le") is true, while "LE" matches nothing, logs a warning
    // and gives false. A false result therefore does not prove that the comparison was made.
    const std::array<std::pair<std::string_view, bool>, 6> outcomes{{{EQ, value1 == value2},
                                                                     {GE, value1 >= value2},
                                                                     {GT, value1 > value2},
                                                                     {LE, value1 <= value2},
                                                                     {LT, value1 < value2},
                                                                     {NE, value1 != value2}}};
    for (const auto& [code, outcome] : outcomes)
        if (code == comparisonType)
            return outcome;
    if (comparisonType.empty())
        Log::Warning("Comparison type is null or empty.");
    else
        Log::Warning("Unsupported comparison type {}", Log::Cut(comparisonType));
    return false;
}

namespace DictParserUtil
{
namespace
{
// Text comes without its JSON quotes, so true and "true" look the same to the converters.
std::string TextForm(const Json& value)
{
    return value.is_string() ? std::string(value.get_string()) : FormatJson(value);
}

Json Unreadable(std::string_view kind, std::string_view text)
{
    Log::Error("Unable to parse {} value: {}", kind, Log::Cut(text));
    return nullptr;
}

Json AsBool(const Json& value)
{
    const std::string text = Strings::ToLower(TextForm(value));
    // Case is ignored, so "TRUE" reads as true, but 1 becomes "1" and is refused.
    return text == "true" || text == "false" ? Json(text == "true") : Unreadable("bool", text);
}

Json AsInt(const Json& value)
{
    // Only a whole number that Saturate leaves unchanged passes as it is; 3000000000 does not fit
    // an int, so it goes on to the text parse.
    if (value.is_int64() && value.get_int64() == Saturate(value.get_int64()))
        return value;
    const auto number = Strings::Parse<int>(TextForm(value));
    return number ? Json(*number) : Unreadable("int", TextForm(value));
}

Json AsDate(const Json& value)
{
    // A bare number is parsed as date text too, not taken as a ready timestamp.
    const auto date = TimeUtil::ParseDateTime(TextForm(value));
    return date ? Json(TimeUtil::ToUnixTimestamp(*date)) : Unreadable("date", TextForm(value));
}
}

Json ParseDictionaryValue(const Dictionary& dict, std::string_view key, ValueType type, bool required)
{
    const Json* value = dict.if_contains(key);
    if (!value || value->is_null())
    {
        // The flag silences only this warning: a value that is present but unreadable logs an
        // error even when it is optional.
        if (required)
            Log::Warning("Dictionary value is missing: {}", key);
        return nullptr;
    }
    switch (type)
    {
    case ValueType::OBJECT:
        return *value;
    case ValueType::BOOL:
        return AsBool(*value);
    case ValueType::INT:
        return AsInt(*value);
    case ValueType::STRING:
        // Stricter than the bool and int cases: the number 5 is not turned into "5".
        return value->is_string() ? *value : Unreadable("string", TextForm(*value));
    case ValueType::DATE:
        return AsDate(*value);
    }
    // Every named kind returns above, so only a value cast from outside the enum gets here.
    Log::Error("Unsupported value type: {}", static_cast<int>(type));
    return nullptr;
}

std::string ParseText(const Dictionary& dict, std::string_view key, bool required)
{
    return FromJson<std::string>(ParseDictionaryValue(dict, key, ValueType::STRING, required));
}

// An empty optional keeps a missing number apart from a written 0, which ParseInt cannot do.
std::optional<int> ParseNumber(const Dictionary& dict, std::string_view key, bool required)
{
    return FromJson<std::optional<int>>(ParseDictionaryValue(dict, key, ValueType::INT, required));
}

std::optional<bool> ParseFlag(const Dictionary& dict, std::string_view key, bool required)
{
    return FromJson<std::optional<bool>>(ParseDictionaryValue(dict, key, ValueType::BOOL, required));
}

namespace
{
// Dots check prerequisites on their worker, so each thread keeps its own.
thread_local bool t_missingBoolOrInt = false;

template<class T>
T Noted(std::optional<T> value)
{
    // The mark accumulates: a good value read later does not clear an earlier miss.
    t_missingBoolOrInt |= !value;
    return value.value_or(T{});
}
}

bool ParseBool(const Dictionary& dict)
{
    return Noted(ParseFlag(dict, DictParserKey::BOOL));
}

int ParseInt(const Dictionary& dict)
{
    return Noted(ParseNumber(dict, DictParserKey::INT));
}

bool TakeMissingBoolOrInt()
{
    // Reading also clears the mark. To judge one group of reads, take it once before them to drop
    // what earlier reads left, then again after them on the same thread. Direct calls of ParseFlag
    // and ParseNumber never set it.
    return std::exchange(t_missingBoolOrInt, false);
}

BigInteger ParseBigInt(const Dictionary& dict)
{
    // The value must be written as a string: a bare 500 is logged as unreadable and arrives here
    // as empty text.
    return BigInteger::ParseOrZero(ParseText(dict, DictParserKey::BIG_INT));
}

GameMode ParseGameMode(const Dictionary& dict)
{
    return EnumUtil::Parse<GameMode>(ParseText(dict, "gameMode"));
}

std::string ParseComparisonType(const Dictionary& dict, std::string_view defaultValue)
{
    // Absence is normal here, so it is not logged; an empty string takes the default as well. An
    // unknown code passes through and is noticed only by ComparisonUtil::Compare.
    const std::string code = ParseText(dict, DictParserKey::COMPARISON_TYPE, false);
    return code.empty() ? std::string(defaultValue) : code;
}

std::int64_t ParseDate(const Dictionary& dict)
{
    const Json date = ParseDictionaryValue(dict, DictParserKey::DATE, ValueType::DATE);
    // A missing date and one at the very start of 1970 both give 0.
    return date.is_null() ? 0 : FromJson<std::int64_t>(date);
}

std::string ParseType(const Dictionary& dict)
{
    return ParseText(dict, DictParserKey::TYPE);
}

std::string ParseString(const Dictionary& dict)
{
    return ParseText(dict, DictParserKey::STRING);
}

std::string ParseOperatorType(const Dictionary& dict)
{
    return ParseText(dict, DictParserKey::OPERATOR_TYPE);
}

std::string ParseStatType(const Dictionary& dict)
{
    return ParseText(dict, DictParserKey::STAT_TYPE);
}

std::string ParseStatName(const Dictionary& dict)
{
    return ParseText(dict, DictParserKey::STAT_NAME);
}

std::string ParseInvestment(const Dictionary& dict)
{
    return ParseText(dict, DictParserKey::INVESTMENT);
}

std::string ParseTagValue(const Dictionary& dict)
{
    return ParseText(dict, DictParserKey::TAG_VALUE);
}
}
}
