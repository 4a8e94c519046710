#pragma once

#include "bignum/BigInteger.h"
#include "core/lifecycle/GameMode.h"
#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/json/Json.h"

namespace landslide
{
namespace DictParserKey
{
constexpr const char* TYPE = "type";
constexpr const char* BOOL = "bool";
constexpr const char* STRING = "string";
constexpr const char* INT = "int";
constexpr const char* BIG_INT = "bigInt";
constexpr const char* DATE = "date";
constexpr const char* DICTIONARY = "dictionary";
constexpr const char* LIST = "list";
constexpr const char* COMPARISON_TYPE = "comparisonType";
constexpr const char* OPERATOR_TYPE = "operatorType";
constexpr const char* STAT_TYPE = "statType";
constexpr const char* STAT_NAME = "statName";
constexpr const char* INVESTMENT = "investment";
constexpr const char* TAG_VALUE = "tagValue";
}

namespace ComparisonType
{
constexpr const char* EQ = "eq";
constexpr const char* NE = "ne";
constexpr const char* GT = "gt";
constexpr const char* GE = "ge";
constexpr const char* LT = "lt";
constexpr const char* LE = "le";
}

namespace OperatorType
{
constexpr const char* AND = "and";
constexpr const char* OR = "or";
}

namespace ComparisonUtil
{
bool Compare(int value1, int value2, std::string_view comparisonType);
}

namespace EnumUtil
{
// Letter case counts. Empty text, and a name that is none, give the zero value.
template<DescribedEnum T>
T Parse(std::string_view value)
{
    for (const auto& [member, name] : EnumMembers<T>())
        if (name == value)
            return member;
    if (!value.empty())
        Log::Warning("{} is not a member of the {} enumerator.", Log::Cut(value), TypeName<T>());
    return T{};
}

template<DescribedEnum T>
std::vector<T> GetValues()
{
    std::vector<T> values;
    for (const auto& [member, name] : EnumMembers<T>())
        values.push_back(member);
    std::ranges::sort(values);
    return values;
}
}

// Reads the loosely typed records in which prerequisites, objectives and rewards are written. What is missing or does
// not read as its kind is logged, and gives false, zero or nothing.
namespace DictParserUtil
{
enum class ValueType
{
    OBJECT,
    BOOL,
    INT,
    STRING,
    DATE,
};

// Null when there is none; a date comes as unix seconds.
Json ParseDictionaryValue(const Dictionary& dict, std::string_view key, ValueType type, bool required = true);

// The same, for a feature's own keys.
std::string ParseText(const Dictionary& dict, std::string_view key, bool required = true);
std::optional<int> ParseNumber(const Dictionary& dict, std::string_view key, bool required = true);
std::optional<bool> ParseFlag(const Dictionary& dict, std::string_view key, bool required = true);

std::string ParseType(const Dictionary& dict);
bool ParseBool(const Dictionary& dict);
int ParseInt(const Dictionary& dict);
// Whether ParseBool or ParseInt on this thread has met a value that is missing or unreadable since the last call.
bool TakeMissingBoolOrInt();
BigInteger ParseBigInt(const Dictionary& dict);
std::string ParseString(const Dictionary& dict);
GameMode ParseGameMode(const Dictionary& dict);
std::string ParseComparisonType(const Dictionary& dict, std::string_view defaultValue);
std::string ParseOperatorType(const Dictionary& dict);
std::string ParseStatType(const Dictionary& dict);
std::string ParseStatName(const Dictionary& dict);
std::string ParseInvestment(const Dictionary& dict);
std::string ParseTagValue(const Dictionary& dict);
std::int64_t ParseDate(const Dictionary& dict);

template<class T>
std::optional<T> ParseAs(const Dictionary& dict, std::string_view key, bool required = true)
{
    try
    {
        return FromJson<std::optional<T>>(ParseDictionaryValue(dict, key, ValueType::OBJECT, required));
    }
    catch (const std::runtime_error& error)
    {
        Log::Error("Unable to parse {} value: {}", Log::Cut(key), error.what());
        return std::nullopt;
    }
}

template<class Key, class Value>
std::optional<OrderedMap<Key, Value>> ParseDictionary(const Dictionary& dict)
{
    return ParseAs<OrderedMap<Key, Value>>(dict, DictParserKey::DICTIONARY);
}

template<class T>
std::optional<std::vector<T>> ParseList(const Dictionary& dict)
{
    return ParseAs<std::vector<T>>(dict, DictParserKey::LIST);
}
}
}
