/*
 * Rates the device by its model name, or by its memory when the model is not listed, and caches
 * the answer. DetectQualitySettings drops the cached tier and passes the new one to the renderer.
 */
#include "core/diagnostics/QualitySettingsHelper.h"

#include "core/config/ConfigManager.h"
#include "engine/SystemInfo.h"

namespace landslide
{
namespace QualitySettingsHelper
{
namespace
{
std::optional<DeviceQuality> currentDeviceQuality;

// The pointer to member picks which platform's table of models is searched.
DeviceQuality Rate(StringMap<DeviceQuality> QualitySettingsConfig::* models)
{
    const auto config = GetQualitySettingsConfig();
    // Without a config there are no thresholds to compare with, so the lowest tier is taken.
    if (!config)
        return DeviceQuality::Fastest;
    return ((*config).*models).ValueOr(SystemInfo::DeviceModel(), GetQualityBasedOnAvailableMemory(*config));
}
}

DeviceQuality DetectQualitySettings()
{
    currentDeviceQuality.reset();
    SystemInfo::SetRenderQuality(static_cast<int>(GetCurrentDeviceQuality()));
    return GetCurrentDeviceQuality();
}

DeviceQuality GetCurrentDeviceQuality()
{
    // A rating made before the config was available stays until DetectQualitySettings resets it.
    if (!currentDeviceQuality)
        currentDeviceQuality = GetDeviceQualityForAndroid();
    return *currentDeviceQuality;
}

bool IsLowEndDevice()
{
    return GetCurrentDeviceQuality() == DeviceQuality::Fastest;
}

DeviceQuality GetDeviceQualityForAndroid()
{
    return Rate(&QualitySettingsConfig::Android);
}

DeviceQuality GetDeviceQualityForIOS()
{
    return Rate(&QualitySettingsConfig::IPhonePlayer);
}

std::shared_ptr<QualitySettingsConfig> GetQualitySettingsConfig()
{
    return ConfigManager::GetConfig<QualitySettingsConfig>("quality", "quality_settings");
}

DeviceQuality GetQualityBasedOnAvailableMemory(const QualitySettingsConfig& config)
{
    const int memory = SystemInfo::MemoryMegabytes();
    // The thresholds are tested from the lowest up and are exclusive: with 1000, 2000 and 3000, a
    // device with 2000 MB is Simple and one with 3000 MB is Good.
    if (memory < config.LowMemDeviceThreshold)
        return DeviceQuality::Fastest;
    if (memory < config.MedMemDeviceThreshold)
        return DeviceQuality::Fast;
    return memory < config.HighMemDeviceThreshold ? DeviceQuality::Simple : DeviceQuality::Good;
}
}
}
