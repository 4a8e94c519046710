#pragma once

#include <string>

namespace landslide
{
// What the game runs as: the portrait layout is the phone's, the landscape one the web's.
namespace PlatformUtil
{
bool isEditor();
bool isWeb();
inline bool isMobile()
{
    return !isWeb();
}
inline bool isAndroid()
{
    return isMobile();
}
inline bool isIPhone()
{
    return false;
}
inline std::string platformName()
{
    return isWeb() ? "WebGLPlayer" : "Android";
}
}

void LogOutsideEditor(std::string_view line);
}
