/*
 * Registers the grants config under the two names GrantHelper looks it up by, then the
 * prerequisites and the rewards.
 */
#include "rules/RegisterRules.h"

#include "core/config/ConfigManager.h"
#include "rules/grants/GrantHelper.h"
#include "rules/prerequisites/PrerequisiteHelper.h"
#include "rules/rewards/RewardHelper.h"

namespace landslide
{
void RegisterRules()
{
    RegisterConfig<GrantsConfig>("config", "grants");
    RegisterPrerequisites();
    RegisterRewards();
}
}
