/*
 * Answers questions about the endorsement content: how much of an endorsement a skill asks for,
 * what its levels cost together, and which skill bears a name. The last method loads the config
 * that an event template refers to.
 */
#include "politics/endorsements/EndorsementsConfig.h"

#include "core/config/DictParserUtil.h"
#include "liveops/events/ModeConfig.h"
#include "rules/prerequisites/PrerequisiteHelper.h"

#include <numeric>

namespace landslide
{
int EndorsementSkillConfig::GetRequiredEndorsementAmount(std::string_view requiredEndorsementName) const
{
    // The first match wins, and an amount below 1 is passed over, so 0 means that nothing is
    // asked.
    for (const Dictionary& prereq : PrerequisiteHelper::GetPrerequisites(prereqs, PrerequisiteType::ENDORSEMENT_AMOUNT))
        if (DictParserUtil::ParseString(prereq) == requiredEndorsementName && DictParserUtil::ParseInt(prereq) >= 1)
            return DictParserUtil::ParseInt(prereq);
    return 0;
}

int EndorsementSkillConfig::CostUpTo(int level) const
{
    // The clamp keeps the end inside the list: with levels {1, 2, 3}, level 2 gives 3, level 9
    // gives 6 and level -1 gives 0.
    return std::accumulate(levels.begin(), levels.begin() + std::clamp(level, 0, MaxLevel()), 0);
}

const EndorsementSkillConfig* EndorsementConfig::GetSkillConfig(std::string_view skillName) const
{
    // The result points into skills, so it holds only as long as that vector stays unchanged.
    const auto skill = std::ranges::find(skills, skillName, &EndorsementSkillConfig::name);
    return skill == skills.end() ? nullptr : &*skill;
}

std::shared_ptr<EndorsementsConfig> UserEventTemplateConfig::GetEndorsementsConfig() const
{
    return GetConfig<EndorsementsConfig>(endorsements);
}
}
