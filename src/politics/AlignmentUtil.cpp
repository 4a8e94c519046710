/*
 * Reads the configured list of alignments, refuses one that lacks any of the game's own three
 * names, and gives out names and their localized forms. The check runs while the config is parsed.
 */
#include "politics/AlignmentUtil.h"

#include "core/config/ConfigManager.h"
#include "core/localization/LocalizationManager.h"

namespace landslide
{
void ReadJson(const Json& json, AlignmentNames& alignments)
{
    // An entry that is not a string becomes an empty name, which the check below turns into an
    // error.
    for (const Json& name : detail::ArrayOf(json))
        alignments.names.push_back(name.is_string() ? std::string(name.get_string()) : "");
    // Further names and repeated ones pass; an empty list fails on neutral.
    for (const char* name :
         {AlignmentUtil::NEUTRAL_ALIGNMENT, AlignmentUtil::CITY_ALIGNMENT, AlignmentUtil::COUNTRY_ALIGNMENT})
        if (std::ranges::count(alignments.names, name) == 0 || std::ranges::count(alignments.names, "") > 0)
            throw JsonError("it is a list of the names neutral, city and country");
}

std::vector<std::string> AlignmentUtil::GetAllAlignmentNames()
{
    const auto alignments = ConfigManager::GetConfig<AlignmentNames>("config", "alignments");
    return alignments ? alignments->names : std::vector<std::string>();
}

std::vector<std::string> AlignmentUtil::GetIdeologySpecificAlignmentNames()
{
    return {CITY_ALIGNMENT, COUNTRY_ALIGNMENT};
}

std::string AlignmentUtil::GetLocalizedAlignmentName(std::string_view name)
{
    // The name "city" looks up the key "alignment_name_city".
    return Localize(fmt::format("alignment_name_{}", name));
}
}
