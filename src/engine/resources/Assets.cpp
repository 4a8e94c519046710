/*
 * Indexes the files under the content roots and finds them again by lower-case name. SetRoots
 * rebuilds two maps: one leads from a path without extension or a bare stem to its candidates, the
 * other holds a single entry for each full relative path. Find reads the first, All the second.
 * Resolve asks the installed resolver and falls back to Find while there is none.
 */
#include "engine/resources/Assets.h"

#include "engine/base/OrderedMap.h"
#include "engine/base/Strings.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace landslide
{
namespace
{
namespace fs = std::filesystem;

// Under both the path and the bare stem; the preferred file is the last.
StringMap<std::vector<Asset>> index;
// Keyed with the extension, so a later root's file replaces an earlier one of the same path and
// All lists it once.
StringMap<Asset> byFullPath;
std::function<Asset(std::string_view, AssetKind)> resolve;

AssetKind KindOf(const std::string& extension)
{
    static const StringMap<AssetKind> KINDS{
        {".json", AssetKind::Text},  {".csv", AssetKind::Text},     {".txt", AssetKind::Text},
        {".svg", AssetKind::Sprite}, {".png", AssetKind::Sprite},   {".jpg", AssetKind::Sprite},
        {".tga", AssetKind::Sprite}, {".qml", AssetKind::Template}, {".ogg", AssetKind::Sound},
        {".mp3", AssetKind::Sound},  {".wav", AssetKind::Sound}};
    return KINDS.ValueOr(Strings::ToLower(extension), AssetKind::Binary);
}

bool IsOfKind(const Asset& asset, AssetKind kind)
{
    return kind == AssetKind::Any || asset.kind == kind;
}

void AddRoot(const fs::path& root)
{
    // Directory iteration has no fixed order. Sorting makes the choice between files of the same
    // stem repeatable.
    std::vector<std::string> files;
    // With an error code, a root that cannot be opened yields no files instead of an exception.
    std::error_code unreadable;
    for (const auto& entry : fs::recursive_directory_iterator(root, unreadable))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    std::ranges::sort(files);

    for (const std::string& file : files)
    {
        const Asset asset = Asset::FromFile(file);
        // Joining with "" gives the root a closing slash, so the cut leaves no leading one:
        // "/a/data/config/Game.json" under "/a/data" becomes "config/game.json".
        const std::string path = Strings::ToLower(std::string_view(file).substr((root / "").native().size()));
        byFullPath[path] = asset;
        index[path.substr(0, path.rfind('.'))].push_back(asset);
        index[Strings::ToLower(asset.name)].push_back(asset);
    }
}
}

Asset Asset::FromFile(const fs::path& file)
{
    return {KindOf(file.extension()), file.stem(), file};
}

std::string Asset::Read() const
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw std::runtime_error("Unable to read " + file);
    std::ostringstream content;
    content << stream.rdbuf();
    return std::move(content).str();
}

void Assets::SetRoots(std::vector<fs::path> roots)
{
    index.clear();
    byFullPath.clear();
    std::ranges::for_each(roots, AddRoot);
}

fs::path Assets::ShippedRoot()
{
    // The ".." is resolved even if the folder does not exist: a program in /opt/x/bin gives
    // /opt/x/share/landslide.
    return fs::weakly_canonical(fs::read_symlink("/proc/self/exe").parent_path() / "../share/landslide");
}

Asset Assets::Find(std::string_view path, AssetKind kind)
{
    // Walked backwards, so later roots win. A candidate of another kind is passed over and does
    // not hide an earlier match.
    if (const auto* candidates = index.Find(Strings::ToLower(path)))
        for (auto asset = candidates->rbegin(); asset != candidates->rend(); ++asset)
            if (IsOfKind(*asset, kind))
                return *asset;
    return {};
}

std::vector<Asset> Assets::All(AssetKind kind)
{
    std::vector<Asset> assets;
    for (const auto& [path, asset] : byFullPath)
        if (IsOfKind(asset, kind))
            assets.push_back(asset);
    return assets;
}

void Assets::SetResolver(std::function<Asset(std::string_view, AssetKind)> resolver)
{
    resolve = std::move(resolver);
}

Asset Assets::Resolve(std::string_view name, AssetKind kind)
{
    return resolve ? resolve(name, kind) : Find(name, kind);
}
}
