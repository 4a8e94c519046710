#pragma once

#include "engine/json/Json.h"

namespace landslide
{
namespace Brimwell
{
// The form in which event fields and properties go to the native SDK: ASCII, and without the keys that it refuses.
std::string ToAnalyticsJson(const Dictionary& map);

// Whatever is not a JSON object reads as an empty one.
Dictionary ParseObject(std::string_view text);

// "NAME {...}" as the event's name and its JSON, which is empty when there is none.
std::pair<std::string, std::string> SplitEventBundle(std::string_view text);
}
}
