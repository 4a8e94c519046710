#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace landslide
{
enum class AssetKind
{
    Any,
    Text,
    Sprite,
    Template,
    Sound,
    Binary,
};

// A file of content, built in or downloaded. An empty one stands for "none".
struct Asset
{
    // The kind follows from the extension; the name is the file's stem.
    static Asset FromFile(const std::filesystem::path& file);

    explicit operator bool() const { return !file.empty(); }
    bool operator==(const Asset&) const = default;

    // Throws when the file cannot be read.
    std::string Read() const;

    AssetKind kind = AssetKind::Any;
    std::string name;
    std::string file;
};

// A picture: SVG, PNG or JPEG.
struct Sprite : Asset
{
};

// A view template: a QML file.
struct Template : Asset
{
};

namespace Assets
{
// Built-in content lies in these folders; a later one hides files of the same path in an earlier one.
void SetRoots(std::vector<std::filesystem::path> roots);

// The folder that is installed beside the program.
std::filesystem::path ShippedRoot();

// A built-in file by its path without extension ("data/config/game"), or by its bare stem. Ignores letter case.
Asset Find(std::string_view path, AssetKind kind = AssetKind::Any);
std::vector<Asset> All(AssetKind kind);

// How the names written in view templates become files. Find, until the game puts downloaded content in front.
void SetResolver(std::function<Asset(std::string_view name, AssetKind kind)> resolver);
Asset Resolve(std::string_view name, AssetKind kind);
}
}
