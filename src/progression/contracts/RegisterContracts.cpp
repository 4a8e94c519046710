/*
 * Registers the contracts manager together with the button, notification dot, dialog and grid item
 * that show its state, so one call sets up the feature.
 */
#include "progression/contracts/RegisterContracts.h"

#include "engine/scene/Binder.h"
#include "progression/contracts/ContractsManager.h"
#include "progression/contracts/views/ContractsButton.h"
#include "progression/contracts/views/ContractsDialog.h"
#include "progression/contracts/views/ContractsGridItem.h"

namespace landslide
{
void RegisterContracts()
{
    RegisterManager<ContractsManager>();
    RegisterComponents<ContractsButton, ContractsNotificationDot, ContractsDialog, ContractsGridItem>();
}
}
