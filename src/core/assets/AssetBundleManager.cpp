/*
 * Resolves a path to an asset by trying one source after another until one yields something.
 * GetResource and GetConfig call themselves with the variant's name, so a variant passes through
 * the same sources as any other file. The static functions forward to the single instance, and
 * assets found by GetResource or ResourcesLoad are remembered in m_resourceCache.
 */
#include "core/assets/AssetBundleManager.h"

#include "engine/base/Strings.h"

namespace landslide
{
Asset AssetBundleManager::GetResource(std::string_view path, AssetKind kind)
{
    if (const std::string variant = GetExperimentAssetPath(path); !variant.empty())
        if (Asset asset = FindVariant(path, variant, [&] { return GetResource(variant, kind); }))
            return asset;
    // The index is keyed by lower-case stems, so "ui/Shop" is looked up as "shop".
    if (m_useBundles && !assetManifest.empty())
        if (Asset asset = LoadFromBundle(assetManifest, FormatAssetName(FileNameOf(path)), kind))
            return m_resourceCache[path] = asset;
    return ResourcesLoad(path, kind);
}

Asset AssetBundleManager::GetConfig(std::string_view path)
{
    const std::string variant = GetExperimentAssetPath(path);
    Asset text = variant.empty() ? Asset() : FindVariant(path, variant, [&] { return GetConfig(variant); });
    // Reached with no text when there is no variant or when its lookup came back empty; the plain
    // name then serves.
    if (!text)
        text = LoadFromBundle(rawConfigs, ChooseBundledText(path, variant), AssetKind::Text);
    return text ? text : ResourcesLoad(path, AssetKind::Text);
}

std::string AssetBundleManager::ChooseBundledText(std::string_view path, const std::string& variant)
{
    const std::string variantName = FormatAssetName(FileNameOf(variant));
    if (rawConfigs.contains(variantName))
    {
        SetABTestTrackingData(variantName);
        return variantName;
    }
    if (!variant.empty())
        LogMissingVariantResource(variantName);
    return FormatAssetName(FileNameOf(path));
}

std::string AssetBundleManager::FormatAssetName(std::string_view name)
{
    return Strings::ToLower(name);
}

Asset AssetBundleManager::Load(std::string_view resourcePath, AssetKind kind)
{
    return instance().GetResource(resourcePath, kind);
}

Asset AssetBundleManager::LoadConfig(std::string_view key)
{
    return instance().GetConfig(key);
}

SceneObject* AssetBundleManager::Instantiate(std::string_view resourcePath)
{
    const Template source{Load(resourcePath, AssetKind::Template)};
    return source ? Scene::Instantiate(source) : nullptr;
}

Asset AssetBundleManager::ResourcesLoad(std::string_view path, AssetKind kind)
{
    // A cached asset of another kind does not count as a hit; the search runs again and its result
    // replaces the entry.
    if (const Asset* cached = m_resourceCache.Find(path); cached && (kind == AssetKind::Any || cached->kind == kind))
        return *cached;
    // The intro folder goes first: "ui/Shop" is sought as "intro/Shop", then as "ui/Shop". A miss
    // is not cached.
    Asset asset = Assets::Find(std::string(PATH_INTRO) + std::filesystem::path(path).stem().string(), kind);
    if (!asset)
        asset = Assets::Find(path, kind);
    if (asset)
        m_resourceCache[path] = asset;
    return asset;
}
}
