#pragma once

#include "engine/json/Json.h"

#include <string>
#include <vector>

namespace landslide
{
// The list that content gives of every alignment: the game's own three, since the floors and the candidates name them.
struct AlignmentNames
{
    std::vector<std::string> names;
};
void ReadJson(const Json& json, AlignmentNames& alignments);

// The two sides, and the words that content uses for groups of them.
namespace AlignmentUtil
{
constexpr const char* ALL_ALIGNMENTS = "all";
constexpr const char* IDEOLOGY_SPECIFIC_ALIGNMENTS = "ideology_specific";
constexpr const char* ANY_ALIGNMENT = "any";
constexpr const char* NEUTRAL_ALIGNMENT = "neutral";
constexpr const char* COUNTRY_ALIGNMENT = "country";
constexpr const char* CITY_ALIGNMENT = "city";

std::vector<std::string> GetAllAlignmentNames();
std::vector<std::string> GetIdeologySpecificAlignmentNames();
std::string GetLocalizedAlignmentName(std::string_view name);
}
}
