#pragma once

#include "engine/json/Json.h"

#include <vector>

namespace landslide
{
// Conditions, each a record with a "type". All must pass; an empty list does.
struct Prerequisites : std::vector<Dictionary>
{
    using vector::vector;
    // Every row of content asks for its conditions at every frame; the shipped ones have at most 3.
    static constexpr std::size_t MOST_ENTRIES = 100;
};

// Refuses an entry whose value is outside the range that its type gives it, and the entries joined by a connector; a
// list of more than MOST_ENTRIES, at any depth; and, in a version that is being judged, an entry whose type the game
// does not know, which in play fails for good.
void ReadJson(const Json& json, Prerequisites& prereqs);
}
