#pragma once

#include "core/lifecycle/GameManager.h"

// The order in which the managers are driven through their phases.
namespace landslide::LifecycleSteps
{
using Actions = std::vector<GameManager::ManagerAction>;

Actions BeforeConfiguration();
Actions AfterConfiguration();
Actions SoftRestart(bool resetSession);
Actions PreSwitchMode();
Actions SwitchMode();
}
