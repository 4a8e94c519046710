/*
 * Registers the core configs, then the managers, and last the text component, all from one
 * function.
 */
#include "core/RegisterCore.h"

#include "core/assets/ArchetypeManager.h"
#include "core/assets/AssetBundleManager.h"
#include "core/assets/SpriteManager.h"
#include "core/audio/AudioManager.h"
#include "core/config/ConfigManager.h"
#include "core/diagnostics/LogManager.h"
#include "core/diagnostics/PerformanceManager.h"
#include "core/diagnostics/QualitySettingsHelper.h"
#include "core/downloads/DownloadManager.h"
#include "core/lifecycle/GameConfig.h"
#include "core/localization/LocalizationManager.h"
#include "core/localization/LocalizeText.h"
#include "engine/scene/Binder.h"

namespace landslide
{
void RegisterCore()
{
    RegisterConfig<GameConfig>("config", "game");
    RegisterConfig<AudioConfig>("config", "audio");
    RegisterConfig<QualitySettingsConfig>("quality", "quality_settings");
    RegisterManager<LocalizationManager>();
    // AssetBundleManager builds its indexes from the bundles that DownloadManager has loaded, and
    // hands the texts it finds to LocalizationManager, so it leans on both managers named before
    // it.
    RegisterManagers<DownloadManager, AssetBundleManager>();
    RegisterManager<ArchetypeManager>();
    RegisterManagers<SpriteManager, AudioManager, LogManager, PerformanceManager>();
    RegisterComponents<LocalizeText>();
}
}
