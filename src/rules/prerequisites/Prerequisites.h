#pragma once

#include "engine/json/Json.h"

#include <vector>

namespace landslide
{
// Conditions, each a record with a "type". All must pass; an empty list does.
struct Prerequisites : std::vector<Dictionary>
{
    using vector::vector;
};

// Refuses an entry whose value is outside the range that its type gives it, and the entries joined by a connector.
void ReadJson(const Json& json, Prerequisites& prereqs);
}
