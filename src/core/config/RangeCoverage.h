#pragma once

#include "bignum/BigInteger.h"
#include "engine/base/TypeName.h"
#include "engine/json/Json.h"

#include <set>

// Which numbers of a record content may write with no range: each number that bounds play must have one, so that a
// value that no play can mean is refused where it is read, not played. A field that a CheckWritten bounds as written
// names itself in a WrittenChecksOf beside it:
//     inline auto WrittenChecksOf(const CandidatesConfig*) { return std::tuple{&CandidatesConfig::levels}; }
namespace landslide::RangeCoverage
{
namespace detail
{
template<class T>
constexpr bool IS_NUMBER = (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) || std::is_same_v<T, BigInteger>;

// A number, or a list, map or optional of them.
template<class T>
constexpr bool HoldsNumbers()
{
    if constexpr (IS_NUMBER<T>)
        return true;
    else if constexpr (landslide::detail::Record<T> || std::is_convertible_v<T, std::string_view> ||
                       std::is_same_v<T, Json> || std::is_same_v<T, Dictionary> || std::is_same_v<T, JsonArray>)
        return false;
    else if constexpr (landslide::detail::Map<T>)
        return IS_NUMBER<typename T::key_type> || HoldsNumbers<typename T::mapped_type>();
    else if constexpr (landslide::detail::Nullable<T>)
        return HoldsNumbers<std::remove_cvref_t<decltype(*std::declval<T>())>>();
    else if constexpr (requires { typename T::value_type; })
        return HoldsNumbers<typename T::value_type>();
    else
        return false;
}

// A list or a map: loosely typed ones too, as a prerequisite's parameters. A list type that bounds itself, as
// prerequisites do, names its MOST_ENTRIES.
template<class T>
constexpr bool IsList()
{
    if constexpr (IS_NUMBER<T> || std::is_convertible_v<T, std::string_view> || std::is_same_v<T, Json> ||
                  landslide::detail::Record<T> || requires { T::MOST_ENTRIES; })
        return false;
    else if constexpr (landslide::detail::Nullable<T>)
        return IsList<std::remove_cvref_t<decltype(*std::declval<T>())>>();
    else
        return landslide::detail::Map<T> || requires { typename T::value_type; };
}

template<class Record, class Value, class Field>
bool Names(const Field& declared, Value Record::* field)
{
    if constexpr (requires { declared.most; })
        return false;
    else if constexpr (requires { declared.field; })
        return Names<Record>(declared.field, field);
    else if constexpr (std::is_same_v<Field, decltype(field)>)
        return declared == field;
    else
        return false;
}

// As the reader finds the ranges of the record that it reads, which may be those of a record that it extends.
template<class Read, class Record, class Value>
bool IsDeclared(Value Record::* field)
{
    bool found = false;
    const auto find = [&](const auto&... declared) { found = found || (Names<Record>(declared, field) || ...); };
    if constexpr (requires { RangesOf(static_cast<const Read*>(nullptr)); })
        std::apply(find, RangesOf(static_cast<const Read*>(nullptr)));
    if constexpr (requires { WrittenChecksOf(static_cast<const Read*>(nullptr)); })
        std::apply(find, WrittenChecksOf(static_cast<const Read*>(nullptr)));
    return found;
}

template<class Read, class Record, class Value>
bool IsSized(Value Record::* field)
{
    bool found = false;
    const auto find = [&](const auto&... declared)
    {
        const auto sizes = [&](const auto& each)
        {
            if constexpr (requires { each.most; })
                if constexpr (std::is_same_v<decltype(each.field), decltype(field)>)
                    return each.field == field;
            return false;
        };
        found = found || (sizes(declared) || ...);
    };
    if constexpr (requires { RangesOf(static_cast<const Read*>(nullptr)); })
        std::apply(find, RangesOf(static_cast<const Read*>(nullptr)));
    return found;
}

template<class T>
void Walk(std::vector<std::string>& unbounded, std::set<std::string>& seen);

// The records that a field holds, in lists, maps and pointers.
template<class T>
void WalkHeld(std::vector<std::string>& unbounded, std::set<std::string>& seen)
{
    if constexpr (landslide::detail::Record<T>)
        Walk<T>(unbounded, seen);
    else if constexpr (std::is_convertible_v<T, std::string_view> || std::is_same_v<T, Json> ||
                       std::is_same_v<T, Dictionary> || std::is_arithmetic_v<T> || std::is_enum_v<T>)
        return;
    else if constexpr (landslide::detail::Map<T>)
        WalkHeld<typename T::mapped_type>(unbounded, seen);
    else if constexpr (landslide::detail::Nullable<T>)
        WalkHeld<std::remove_cvref_t<decltype(*std::declval<T>())>>(unbounded, seen);
    else if constexpr (requires { typename T::value_type; })
        WalkHeld<typename T::value_type>(unbounded, seen);
}

template<class T>
void Walk(std::vector<std::string>& unbounded, std::set<std::string>& seen)
{
    if (!seen.insert(std::string(TypeName<T>())).second)
        return;
    boost::mp11::mp_for_each<landslide::detail::Fields<T>>(
        [&](auto member)
        {
            using Value = std::remove_cvref_t<decltype(std::declval<T&>().*member.pointer)>;
            if constexpr (IsList<Value>())
                if (!IsSized<T>(member.pointer))
                    unbounded.push_back(
                        fmt::format("{}.{} has no size", TypeName<T>(), landslide::detail::KeyOf(member.name)));
            if constexpr (HoldsNumbers<Value>())
            {
                if (!IsDeclared<T>(member.pointer))
                    unbounded.push_back(fmt::format("{}.{}", TypeName<T>(), landslide::detail::KeyOf(member.name)));
            }
            else
                WalkHeld<Value>(unbounded, seen);
        });
}
}

// Each field of the record, and of the records that it holds, that holds a number and declares no range, as
// "Record.field", and each list or map that declares no size, as "Record.field has no size".
template<class T>
std::vector<std::string> Unbounded()
{
    std::vector<std::string> unbounded;
    std::set<std::string> seen;
    detail::WalkHeld<T>(unbounded, seen);
    return unbounded;
}
}
