/*
 * Reads facts about a Linux machine from Qt, sysconf and the small text files under /sys, and sets
 * the sprite detail. A file that is absent or cannot be read yields an empty line, and each caller
 * turns that into its own fallback.
 */
#include "engine/SystemInfo.h"

#include "engine/base/Strings.h"
#include "engine/quick/Stage.h"

#include <QCryptographicHash>
#include <QSysInfo>
#include <fstream>
#include <unistd.h>

namespace landslide
{
namespace SystemInfo
{
namespace
{
std::string FirstLine(const char* file)
{
    std::string line;
    std::getline(std::ifstream(file), line);
    return line;
}
}

std::string DeviceModel()
{
    const std::string product = FirstLine("/sys/class/dmi/id/product_name");
    return product.empty() ? QSysInfo::currentCpuArchitecture().toStdString() : product;
}

std::string DeviceType()
{
    return "Desktop";
}

std::string OperatingSystem()
{
    return QSysInfo::prettyProductName().toStdString();
}

std::string UniqueId()
{
    // The first 16 bytes of the digest become 32 hex digits. The prefix is part of the input, so
    // changing it gives every machine a new identifier.
    return QCryptographicHash::hash("landslide" + QSysInfo::machineUniqueId(), QCryptographicHash::Sha256)
        .left(16)
        .toHex()
        .toStdString();
}

int MemoryMegabytes()
{
    // The product is taken before the shift: 4194304 pages of 4096 bytes give 16384.
    return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20);
}

float BatteryLevel()
{
    // A reading of 87 becomes 0.87; text that does not parse counts as 100.
    return Strings::Parse<float>(FirstLine("/sys/class/power_supply/BAT0/capacity")).value_or(100) / 100;
}

bool IsDischarging()
{
    return FirstLine("/sys/class/power_supply/BAT0/status") == "Discharging";
}

void SetRenderQuality(int level)
{
    Stage::Current().SetSpriteDetail(level > 0 ? 1 : 0.75);
}
}
}
