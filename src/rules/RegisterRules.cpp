#include "rules/RegisterRules.h"

#include "rules/prerequisites/PrerequisiteHelper.h"
#include "rules/rewards/RewardHelper.h"

namespace landslide
{
void RegisterRules()
{
    RegisterPrerequisites();
    RegisterRewards();
}
}
