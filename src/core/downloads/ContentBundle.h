#pragma once

#include "engine/resources/Assets.h"

#include <memory>

namespace landslide
{
// Whether a name that came from a server is one plain part of a path, which can never lead out of its folder.
bool IsSafeContentName(std::string_view name);

// The files of one downloaded bundle. Its format is described in docs/operating.md.
class ContentBundle
{
public:
    static constexpr std::string_view EXTENSION = ".bundle";

    // Replaces the folder with the bundle's files. Null when the bytes are no bundle, or cannot be written.
    static std::shared_ptr<ContentBundle> Unpack(std::string_view bytes, const std::filesystem::path& folder);

    // By the file's name, with or without its extension, in any letter case.
    Asset LoadAsset(std::string_view name, AssetKind kind) const;
    bool Holds(const Asset& asset) const;

    std::vector<std::string> assetPaths;

private:
    std::vector<Asset> m_assets;
};

struct AssetBundleRef
{
    std::string url;
    std::string bundleHash;
    std::string name;
    std::shared_ptr<ContentBundle> assetBundle = {};
};
}
