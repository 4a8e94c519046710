#pragma once

#include <filesystem>

namespace landslide
{
// Permissions bind nobody but the superuser, so a test run by the superuser checks them as nobody: the folder, what it
// holds and its parent are given to nobody, and so is the process. Only a process that is about to end may call it.
bool BecomeNobody(const std::filesystem::path& folder);

// Mounts the folder again over itself, read-only, where only this process sees it, as a file system mounted read-only
// is. Only a process that is about to end may call it; it says whether the system lets it.
bool MountReadOnly(const std::filesystem::path& folder);
}
