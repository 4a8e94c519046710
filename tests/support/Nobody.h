#pragma once

#include <filesystem>

namespace landslide
{
// Permissions bind nobody but the superuser, so a test run by the superuser checks them as nobody: the folder, what it
// holds and its parent are given to nobody, and so is the process. Only a process that is about to end may call it.
bool BecomeNobody(const std::filesystem::path& folder);
}
