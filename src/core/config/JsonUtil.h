#pragma once

#include "engine/base/TypeName.h"
#include "engine/json/Json.h"

namespace landslide
{
// A parsed tree already is plain dictionaries and lists, and every type brings its own converter.
namespace JsonUtil
{
inline Dictionary DeserializeDictionary(std::string_view data)
{
    return Deserialize<Dictionary>(data);
}

template<class Key, class Value>
OrderedMap<Key, Value> ConvertJObject(const Json& data)
{
    return FromJson<OrderedMap<Key, Value>>(data);
}

template<class T>
std::string ConvertToJSONStringReadable(const T& data)
{
    return Serialize(data, JsonStyle::Indented);
}
}

// A saved record, for a person to read.
template<detail::Record Model>
std::string ToString(const Model& model)
{
    return TypeName<Model>() + " " + JsonUtil::ConvertToJSONStringReadable(model);
}
}
