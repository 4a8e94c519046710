#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace landslide
{
// Leaves either the old content or the new, whenever the process dies, in a file that only its owner can read. Gives
// nothing once the new content is on the disk; else the system's reason, such as a full disk, with the old file left
// byte for byte.
[[nodiscard]] std::error_code WriteFileAtomically(const std::filesystem::path& file, std::string_view content);
}
