#include "politics/AlignmentUtil.h"

#include "core/config/ConfigManager.h"
#include "core/localization/LocalizationManager.h"

namespace landslide
{
std::vector<std::string> AlignmentUtil::GetAllAlignmentNames()
{
    const auto names = ConfigManager::GetConfig<std::vector<std::string>>("config", "alignments");
    return names ? *names : std::vector<std::string>();
}

std::vector<std::string> AlignmentUtil::GetIdeologySpecificAlignmentNames()
{
    return {CITY_ALIGNMENT, COUNTRY_ALIGNMENT};
}

std::string AlignmentUtil::GetLocalizedAlignmentName(std::string_view name)
{
    return Localize(fmt::format("alignment_name_{}", name));
}
}
