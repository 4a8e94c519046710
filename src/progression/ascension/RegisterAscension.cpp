/*
 * Registers the ascension manager, its dialogs, the notification dot and the resource rows, so
 * that the engine knows these types before a scene uses them.
 */
#include "progression/ascension/RegisterAscension.h"

#include "engine/scene/Binder.h"
#include "progression/ascension/AscensionManager.h"
#include "progression/ascension/views/AscensionDialogs.h"
#include "progression/ascension/views/AscensionResourceDialog.h"

namespace landslide
{
void RegisterAscension()
{
    RegisterManager<AscensionManager>();
    RegisterComponents<AscensionDialog, AscensionConfirmDialog, AscendButtonNotificationDot>();
    RegisterComponents<AscensionResourceDialog, AscensionResourceGridItem>();
}
}
