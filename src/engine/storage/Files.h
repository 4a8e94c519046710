#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace landslide
{
// Leaves either the old content or the new, whenever the process dies, in a file that only its owner can read. Gives
// nothing once the new content is on the disk; else the system's reason, such as a full disk, with the old file left
// byte for byte.
[[nodiscard]] std::error_code WriteFileAtomically(const std::filesystem::path& file, std::string_view content);

// The bytes of a regular file, opened through no link: nothing when the file is a link, no regular file, or cannot be
// read. A path judged first and opened after could have become a link meanwhile.
std::optional<std::string> ReadOwnFile(const std::filesystem::path& file);

// Writes a new file in place of whatever was there, through no link, readable by its owner alone.
[[nodiscard]] std::error_code WriteNewFile(const std::filesystem::path& file, std::string_view content);
}
