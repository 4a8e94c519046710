/*
 * Answers what the game is running as, from the device and the screen layout.
 */
#include "session/platform/PlatformUtil.h"

#include "engine/Engine.h"
#include "services/device/Device.h"

namespace landslide
{
bool PlatformUtil::isEditor()
{
    // With no device provided, the answer is no and Current is not called.
    return Device::IsProvided() && Device::Current().IsEditor();
}

bool PlatformUtil::isWeb()
{
    return Engine::Options().layout == ScreenLayout::Web;
}

void LogOutsideEditor(std::string_view line)
{
    if (!PlatformUtil::isEditor())
        Log::Info("{}", line);
}
}
