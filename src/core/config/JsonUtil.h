#pragma once

#include "engine/base/TypeName.h"
#include "engine/json/Json.h"

namespace landslide
{
// A parsed tree already is plain dictionaries and arrays at every depth, with 64-bit integers for whole numbers, so
// the tree conversions only take the value apart; every type brings its own converter.
namespace JsonUtil
{
inline Dictionary& ConvertJObjectsAndJArrays(Dictionary& data)
{
    return data;
}

inline Dictionary ConvertJObject(const Json& data)
{
    return FromJson<Dictionary>(data);
}

inline JsonArray ConvertJArray(const Json& data)
{
    return FromJson<JsonArray>(data);
}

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
