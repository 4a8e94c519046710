#include "core/RegisterCore.h"

#include "core/assets/ArchetypeManager.h"
#include "core/assets/AssetBundleManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/localization/LocalizeText.h"
#include "engine/scene/Binder.h"

namespace landslide
{
void RegisterCore()
{
    RegisterManager<LocalizationManager>();
    RegisterManager<AssetBundleManager>();
    RegisterManager<ArchetypeManager>();
    RegisterComponents<LocalizeText>();
}
}
