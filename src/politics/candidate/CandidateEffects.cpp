#include "politics/candidate/CandidateEffects.h"

#include "engine/base/Log.h"
#include "politics/candidate/CandidateManager.h"

namespace landslide
{
void ProgressToLevel::OnApply()
{
    // The option is a target level, not an amount: with count 10 at level 7, listeners get 3; at
    // level 10, nothing is granted.
    const int missing = GetOptionCount() - CandidateManager::instance().GetCandidateLevel();
    if (missing > 0)
        Events::OnApply(missing);
    else
        Log::Warning("Unable to apply spell progress to level. The candidate already reach the aimed level");
}
}
