#pragma once

#include "core/config/ContentRanges.h"

#include "engine/json/Json.h"

namespace landslide
{
enum class DeviceQuality
{
    Fastest,
    Fast,
    Simple,
    Good,
};
BOOST_DESCRIBE_ENUM(DeviceQuality, Fastest, Fast, Simple, Good)

struct QualitySettingsConfig
{
    // In megabytes of memory.
    int LowMemDeviceThreshold = 0;
    int MedMemDeviceThreshold = 0;
    int HighMemDeviceThreshold = 0;
    // By device model.
    StringMap<DeviceQuality> Android;
    StringMap<DeviceQuality> IPhonePlayer;
    std::vector<std::string> NotchedDevice;
};
BOOST_DESCRIBE_STRUCT(QualitySettingsConfig, (),
                      (LowMemDeviceThreshold, MedMemDeviceThreshold, HighMemDeviceThreshold, Android, IPhonePlayer,
                       NotchedDevice))
// Memory is counted from zero.
inline auto RangesOf(const QualitySettingsConfig*)
{
    return std::tuple{ContentRanges::FromZero(&QualitySettingsConfig::HighMemDeviceThreshold),
                      ContentRanges::FromZero(&QualitySettingsConfig::LowMemDeviceThreshold),
                      ContentRanges::FromZero(&QualitySettingsConfig::MedMemDeviceThreshold),
                      MostEntries(&QualitySettingsConfig::Android, 100),
                      MostEntries(&QualitySettingsConfig::IPhonePlayer, 100),
                      MostEntries(&QualitySettingsConfig::NotchedDevice, 100)};
}

// Rates the device. On the lowest tier the game leaves out most of its animation.
namespace QualitySettingsHelper
{
// Rates it anew, and sets the rendering quality to match.
DeviceQuality DetectQualitySettings();
DeviceQuality GetCurrentDeviceQuality();
bool IsLowEndDevice();

DeviceQuality GetDeviceQualityForAndroid();
DeviceQuality GetDeviceQualityForIOS();
std::shared_ptr<QualitySettingsConfig> GetQualitySettingsConfig();
DeviceQuality GetQualityBasedOnAvailableMemory(const QualitySettingsConfig& config);
}
}
