#pragma once

#include "engine/base/OrderedMap.h"

namespace landslide
{
namespace SystemInfoHelper
{
// "Android" in the mobile layout, "WebGLPlayer" in the web layout.
std::string platform();
std::string bundleIdentifier();
std::string bundleVersion();
std::string deviceUniqueIdentifier();
StringMap<std::string> systemInfo();
StringMap<std::string> versionInfo();
bool IsNotched();
}
}
