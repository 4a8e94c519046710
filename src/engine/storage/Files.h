#pragma once

#include <filesystem>
#include <string_view>

namespace landslide
{
// Leaves either the old content or the new, whenever the process dies, in a file that only its owner can read.
[[nodiscard]] bool WriteFileAtomically(const std::filesystem::path& file, std::string_view content);
}
