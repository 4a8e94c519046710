/*
 * Demangles a type's name once and keeps it in a map, whose references stay valid as it grows, so
 * that callers may hold on to the name.
 */
#include "engine/base/TypeName.h"

#include "engine/base/Strings.h"

#include <boost/core/demangle.hpp>

#include <typeindex>
#include <unordered_map>

namespace landslide
{
const std::string& TypeName(const std::type_info& type)
{
    static std::unordered_map<std::type_index, std::string> names;
    std::string& name = names[type];
    if (name.empty())
    {
        name = Strings::Replace(boost::core::demangle(type.name()), "landslide::", "");
        name = Strings::Replace(name, "(anonymous namespace)::", "");
    }
    return name;
}
}
