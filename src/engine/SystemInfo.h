#pragma once

#include <string>

namespace landslide
{
// Facts about the machine.
namespace SystemInfo
{
std::string DeviceModel();
std::string DeviceType();
std::string OperatingSystem();
// A digest, so that the machine's own identifier never leaves it.
std::string UniqueId();
int MemoryMegabytes();

// From 0 to 1; full when there is no battery.
float BatteryLevel();
bool IsDischarging();

// From 0, the plainest, to 3. The lowest level draws sprites at a lower resolution.
void SetRenderQuality(int level);
}
}
