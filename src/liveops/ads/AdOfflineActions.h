#pragma once

#include "economy/idle/OfflineActions.h"
#include "liveops/ads/AdManager.h"

namespace landslide
{
// Each keeps its bonus in force for the stretch of the time away in which it still ran.
class StackableAdExpiredOfflineAction : public IOfflineAction
{
    void ApplyBonus() override { AdManager::instance().ApplyStackableBonuses(true); }
    void RemoveBonus() override { AdManager::instance().RemoveStackableBonuses(); }
};

class AdHocAdExpiredOfflineAction : public IOfflineAction
{
    void ApplyBonus() override { AdManager::instance().ApplyAdHocBonuses(); }
    void RemoveBonus() override { AdManager::instance().RemoveAdHocBonuses(); }
};
}
