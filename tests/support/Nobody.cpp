#include "support/Nobody.h"

#include <unistd.h>

namespace landslide
{
bool BecomeNobody(const std::filesystem::path& folder)
{
    constexpr uid_t NOBODY = 65534;
    if (geteuid() != 0)
        return true;
    bool given = chown(folder.parent_path().c_str(), NOBODY, NOBODY) == 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        given = given && chown(entry.path().c_str(), NOBODY, NOBODY) == 0;
    return given && chown(folder.c_str(), NOBODY, NOBODY) == 0 && setgid(NOBODY) == 0 && setuid(NOBODY) == 0;
}
}
