#include "core/RegisterCore.h"

#include "core/assets/ArchetypeManager.h"
#include "core/assets/AssetBundleManager.h"
#include "core/assets/SpriteManager.h"
#include "core/audio/AudioManager.h"
#include "core/diagnostics/LogManager.h"
#include "core/diagnostics/PerformanceManager.h"
#include "core/downloads/DownloadManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/localization/LocalizeText.h"
#include "engine/scene/Binder.h"

namespace landslide
{
void RegisterCore()
{
    RegisterManager<LocalizationManager>();
    RegisterManagers<DownloadManager, AssetBundleManager>();
    RegisterManager<ArchetypeManager>();
    RegisterManagers<SpriteManager, AudioManager, LogManager, PerformanceManager>();
    RegisterComponents<LocalizeText>();
}
}
