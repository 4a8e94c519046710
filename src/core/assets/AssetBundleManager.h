#pragma once

#include "core/lifecycle/ServiceSingleton.h"

namespace landslide
{
struct AssetBundleRef;

// The one door through which the game loads a file by path: an experiment's variant first, then the downloaded
// bundles, then what is built in.
class AssetBundleManager : public ServiceSingleton<AssetBundleManager>
{
public:
    static constexpr std::string_view PATH_INTRO = "intro/";
    static constexpr std::string_view AB_TRACKING_DATA = "AB_TRACKING_DATA";
    static constexpr std::size_t NUM_ABTESTS_TO_TRACK = 5;
    static inline Signal<> OnAssetsUpdated;

    Task PreInitialize();
    Task Initialize();

    Asset GetResource(std::string_view path, AssetKind kind = AssetKind::Any);
    Asset GetConfig(std::string_view path);

    static Asset Load(std::string_view resourcePath, AssetKind kind = AssetKind::Any);
    static Asset LoadConfig(std::string_view key);
    static SceneObject* Instantiate(std::string_view resourcePath);

    static std::string FormatAssetName(std::string_view name);
    // How the index files a path of a bundle: a text by its stem in one index, a picture, sound or template by its stem
    // in the other, and any other file nowhere. One name stands for every file filed under it.
    struct IndexEntry
    {
        bool text = false;
        std::string stem;
        auto operator<=>(const IndexEntry&) const = default;
    };
    static std::optional<IndexEntry> IndexEntryOf(std::string_view path);
    bool IsUniqueResource(std::string_view resource) const { return assetManifest.contains(resource); }
    bool CanLoadAssetFromBundle(std::string_view assetName) const { return assetManifest.contains(assetName); }
    void NotifyBackgroundBundleDownloaded(const std::string& bundleName, const std::vector<std::string>& data);
    // Drops the downloaded bundle that the file came from, so that what is built in serves in its place. False for a
    // file that was not downloaded.
    bool RefuseDownloaded(const Asset& file);

    const std::string& ABTestInfo() const { return m_activeABTestInfo; }
    std::vector<std::string> ABResourceWhitelist() const;
    // "shop_b" is entered in the player's tag as "shop,b".
    void SetABTestTrackingData(std::string_view variantPath);
    static std::string PruneTrackingData(const std::string& currentTrackingData);

    bool initialized = false;
    // The bundle that holds each file, by its stem in lower case. Texts have an index of their own.
    StringMap<std::string> assetManifest;
    StringMap<std::string> rawConfigs;

private:
    static std::string_view FileNameOf(std::string_view path) { return path.substr(path.rfind('/') + 1); }
    std::string ChooseBundledText(std::string_view path, const std::string& variant);
    Asset ResourcesLoad(std::string_view path, AssetKind kind);

    void UpdateAssets();
    bool IsAssetUpdateRequired() const;
    void ParseBundleAssets(const std::string& bundleName, const std::vector<std::string>& data);
    static Asset LoadFromBundle(const StringMap<std::string>& index, const std::string& name, AssetKind kind);
    void ForgetBundle(const AssetBundleRef& bundle);

    std::string GetExperimentAssetPath(std::string_view assetPath) const;
    Asset FindVariant(std::string_view path, const std::string& variant, const std::function<Asset()>& lookUp);
    static void LogMissingExperimentAsset(std::string_view assetName, const std::string& variantAssetName);
    static void LogMissingVariantResource(const std::string& variant);

    StringMap<std::string> m_loadedBundleVersions;
    bool m_useBundles = true;
    std::string m_activeABTestInfo;
    std::vector<std::string> m_beingReplaced;
    StringMap<Asset> m_resourceCache;
};
}
