#pragma once

#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/json/Json.h"

namespace landslide
{
// The fields of a described record, by exact name. Values travel as JSON.
namespace ReflectionUtil
{
// A copy as assignment makes it: lists are rebuilt element by element, what is held by pointer stays shared.
template<class T>
T GetCopy(const T& value)
{
    return value;
}

template<class Record, class Action>
bool WithField(Record& record, std::string_view name, bool suppressDebug, Action action)
{
    bool found = false;
    boost::mp11::mp_for_each<detail::Fields<std::remove_const_t<Record>>>(
        [&](auto field)
        {
            if (detail::KeyOf(field.name) == name && !std::exchange(found, true))
                action(record.*field.pointer);
        });
    if (!found && !suppressDebug)
        Log::Warning("{} Type does not have a Field or Property named \"{}\"", TypeName<Record>(), Log::Cut(name));
    return found;
}

template<class Record>
const std::type_info* GetFieldOrPropertyType(const Record& record, std::string_view name, bool suppressDebug = false)
{
    const std::type_info* type = nullptr;
    WithField(record, name, suppressDebug, [&](const auto& field) { type = &typeid(field); });
    return type;
}

template<class Record>
Json GetFieldOrPropertyValue(const Record& record, std::string_view name, bool suppressDebug = false)
{
    Json value;
    WithField(record, name, suppressDebug, [&](const auto& field) { value = WriteJson(field); });
    return value;
}

template<class Record>
void SetFieldOrPropertyValue(Record& record, std::string_view name, const Json& value, bool suppressDebug = false)
{
    WithField(record, name, suppressDebug, [&](auto& field) { ReadJson(value, field); });
}
}
}
