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

// The bytes of the regular file `below` inside `folder`, opened through no link, each folder on the way from `folder`
// included: nothing when one of them is a link, the file is no regular file, or it cannot be read. A path judged first
// and opened after could have become a link meanwhile.
std::optional<std::string> ReadOwnFile(const std::filesystem::path& folder, const std::filesystem::path& below);

// Writes a new file `below` inside `folder` in place of whatever was there, readable by its owner alone, through no
// link as above; the folders on the way are made when absent.
[[nodiscard]] std::error_code WriteNewFile(const std::filesystem::path& folder, const std::filesystem::path& below,
                                           std::string_view content);
}
