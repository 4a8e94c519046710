#include "core/downloads/ContentBundle.h"

#include "engine/base/Strings.h"

#include <algorithm>
#include <fstream>

namespace landslide
{
namespace
{
namespace fs = std::filesystem;

constexpr std::string_view HEADER = "landslide bundle 1\n";

struct PackedFile
{
    std::string path;
    std::string_view content;
};

// Each file is a line with its size and its path, and then its bytes.
std::optional<PackedFile> TakeFile(std::string_view& bytes)
{
    const std::size_t lineEnd = bytes.find('\n');
    const std::vector<std::string> line = Strings::Split(bytes.substr(0, lineEnd), ' ');
    if (lineEnd == bytes.npos || line.size() != 2)
        return std::nullopt;
    bytes.remove_prefix(lineEnd + 1);
    const auto size = Strings::Parse<std::size_t>(line[0]);
    if (!size || *size > bytes.size() || !std::ranges::all_of(Strings::Split(line[1], '/'), IsSafeContentName))
        return std::nullopt;
    const PackedFile file{line[1], bytes.substr(0, *size)};
    bytes.remove_prefix(*size);
    return file;
}

bool Write(const fs::path& file, std::string_view content)
{
    std::error_code failed;
    fs::create_directories(file.parent_path(), failed);
    std::ofstream stream(file, std::ios::binary);
    return bool(stream << content << std::flush);
}
}

bool IsSafeContentName(std::string_view name)
{
    constexpr std::string_view ALLOWED = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-.@";
    return !name.empty() && !name.starts_with('.') && name.find_first_not_of(ALLOWED) == name.npos;
}

std::shared_ptr<ContentBundle> ContentBundle::Unpack(std::string_view bytes, const fs::path& folder)
{
    if (!bytes.starts_with(HEADER))
        return nullptr;
    std::error_code absent;
    fs::remove_all(folder, absent);
    auto bundle = std::make_shared<ContentBundle>();
    for (bytes.remove_prefix(HEADER.size()); !bytes.empty();)
    {
        const std::optional<PackedFile> file = TakeFile(bytes);
        if (!file || !Write(folder / file->path, file->content))
            return nullptr;
        bundle->assetPaths.push_back(file->path);
        bundle->m_assets.push_back(Asset::FromFile(folder / file->path));
    }
    return bundle;
}

Asset ContentBundle::LoadAsset(std::string_view name, AssetKind kind) const
{
    for (const Asset& asset : m_assets)
        if ((kind == AssetKind::Any || asset.kind == kind) &&
            (Strings::EqualsIgnoreCase(asset.name, name) ||
             Strings::EqualsIgnoreCase(fs::path(asset.file).filename().native(), name)))
            return asset;
    return {};
}

bool ContentBundle::Holds(const Asset& asset) const
{
    return std::ranges::count(m_assets, asset.file, &Asset::file) > 0;
}
}
