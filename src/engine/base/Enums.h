/*
 * Builds a list of value and name pairs from a described enumeration, and searches it in order to
 * turn a value into text or text into a value. A number that EnumName writes for an unknown value
 * gives nothing when passed to EnumFromName.
 */
#pragma once

#include "engine/base/Strings.h"

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>

#include <optional>
#include <string>
#include <vector>

// The names of enumerations that list their members with BOOST_DESCRIBE_ENUM.
namespace landslide
{
template<class T>
concept DescribedEnum = boost::describe::has_describe_enumerators<T>::value;

template<DescribedEnum Enum>
const std::vector<std::pair<Enum, std::string_view>>& EnumMembers()
{
    // Filled on the first call for each Enum and kept until the program ends, so the returned
    // reference may be held.
    static const auto members = []
    {
        std::vector<std::pair<Enum, std::string_view>> list;
        boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>(
            [&](auto member) { list.emplace_back(member.value, member.name); });
        return list;
    }();
    return members;
}

// A value that is no member reads as its number.
template<DescribedEnum Enum>
std::string EnumName(Enum value)
{
    for (const auto& [member, name] : EnumMembers<Enum>())
        if (member == value)
            return std::string(name);
    return std::to_string(static_cast<long long>(value));
}

// Ignores letter case.
template<DescribedEnum Enum>
std::optional<Enum> EnumFromName(std::string_view text)
{
    // If two names differ only in case, the one described first wins.
    for (const auto& [member, name] : EnumMembers<Enum>())
        if (Strings::EqualsIgnoreCase(name, text))
            return member;
    return std::nullopt;
}
}
