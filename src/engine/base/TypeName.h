#pragma once

#include <string>
#include <typeinfo>

namespace landslide
{
// The name of a class without its namespace.
const std::string& TypeName(const std::type_info& type);

template<class T>
const std::string& TypeName()
{
    return TypeName(typeid(T));
}
}
