#pragma once

#include "engine/json/Json.h"

namespace landslide
{
// Translates the game's event and field names into the analytics service's vocabulary.
namespace BrimDeltaUtils
{
std::string snakeToCamelCase(std::string_view text);
std::string deltaEventRename(const std::string& name);
std::string deltaPropRename(const std::string& name, const std::string& eventName);
bool deltaEventFilter(std::string_view name);
bool deltaPropertyFilter(std::string_view name);
std::string eventNameToDeltaName(std::string_view name);
Dictionary fieldsToDeltaFields(const Dictionary& fields, const std::string& eventName);

// "2026-03-02T12:00:00Z".
std::string FormatUtcDate(std::int64_t unixTime);
// From "2026-03-02T12:00:00", with anything after the seconds, to "2026-03-02 12:00:00.000 +00:00".
std::string convertToDeltaDate(const std::string& text);

// The last segment of a product id, and the dollar price of the tier that it opens with: "t05_gold" costs 4.99.
std::string parseItemDescription(std::string_view productId);
double parseItemPrice(std::string_view productId);
}
}
