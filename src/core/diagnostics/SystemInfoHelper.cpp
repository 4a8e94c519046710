/*
 * Gathers facts about the app and the device from the platform layer, for use in logs and lookups;
 * nothing is cached here.
 */
#include "core/diagnostics/SystemInfoHelper.h"

#include "core/diagnostics/QualitySettingsHelper.h"
#include "engine/SystemInfo.h"
#include "session/platform/PlatformBindings.h"
#include "session/platform/PlatformUtil.h"

namespace landslide
{
namespace SystemInfoHelper
{
std::string platform()
{
    return PlatformUtil::platformName();
}

std::string bundleIdentifier()
{
    return PlatformBindings::GetBundleIdentifier();
}

std::string bundleVersion()
{
    return PlatformBindings::GetBundleVersion();
}

std::string deviceUniqueIdentifier()
{
    // The first three letters of the platform, in lower case, become a prefix: "Android" gives
    // "and:" and "WebGLPlayer" gives "web:" before the id.
    return Strings::ToLower(platform().substr(0, 3)) + ":" + SystemInfo::UniqueId();
}

StringMap<std::string> systemInfo()
{
    return {{"deviceModel", SystemInfo::DeviceModel()},
            {"deviceType", SystemInfo::DeviceType()},
            {"operatingSystem", SystemInfo::OperatingSystem()}};
}

StringMap<std::string> versionInfo()
{
    return {{"bundleVersion", bundleVersion()}, {"platform", platform()}};
}

bool IsNotched()
{
    const auto config = QualitySettingsHelper::GetQualitySettingsConfig();
    // The model must match an entry exactly; without a config the device counts as not notched.
    return config && std::ranges::count(config->NotchedDevice, SystemInfo::DeviceModel()) > 0;
}
}
}
