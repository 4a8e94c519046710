#include "core/assets/AssetBundleManager.h"

#include "core/assets/SpriteManager.h"
#include "core/config/EnvironmentManager.h"
#include "core/downloads/DownloadManager.h"
#include "core/localization/LocalizationManager.h"

namespace landslide
{
namespace
{
bool ContainsAny(std::string_view fileName, std::initializer_list<std::string_view> extensions)
{
    return std::ranges::any_of(extensions, [&](auto extension) { return Strings::Contains(fileName, extension); });
}
}

Task AssetBundleManager::PreInitialize()
{
    UpdateAssets();
    co_await NextFrame();
}

Task AssetBundleManager::Initialize()
{
    m_useBundles = EnvironmentManager::instance().GetConfigValue("EnableAssetBundles").AsBool();
    if (m_useBundles && IsAssetUpdateRequired())
        UpdateAssets();
    initialized = true;
    co_await NextFrame();
}

void AssetBundleManager::UpdateAssets()
{
    const std::vector<AssetBundleRef>& loaded = DownloadManager::instance().LoadedAssetBundles();
    if (loaded.empty())
        return;
    assetManifest.clear();
    rawConfigs.clear();
    m_loadedBundleVersions.clear();
    for (const AssetBundleRef& bundle : loaded)
        if (bundle.assetBundle)
        {
            ParseBundleAssets(bundle.name, bundle.assetBundle->assetPaths);
            m_loadedBundleVersions[bundle.name] = bundle.bundleHash;
        }
    if (const Asset texts = GetConfig("Localization"))
        LocalizationManager::instance().LoadCSV(texts.Read());
    if (const Asset sprites = GetConfig("Sprites"))
        SpriteManager::instance().UpdateCSV(sprites.Read());
    OnAssetsUpdated();
}

bool AssetBundleManager::IsAssetUpdateRequired() const
{
    return std::ranges::any_of(DownloadManager::instance().LoadedAssetBundles(), [this](const AssetBundleRef& bundle)
                               { return m_loadedBundleVersions.ValueOr(bundle.name) != bundle.bundleHash; });
}

void AssetBundleManager::NotifyBackgroundBundleDownloaded(const std::string& bundleName,
                                                          const std::vector<std::string>& data)
{
    ParseBundleAssets(bundleName, data);
}

// Of two files of one name, the later text wins, and the earlier of anything else.
void AssetBundleManager::ParseBundleAssets(const std::string& bundleName, const std::vector<std::string>& data)
{
    for (const std::string& path : data)
    {
        const std::filesystem::path file = std::filesystem::path(FormatAssetName(path)).filename();
        const std::string stem = file.stem();
        if (ContainsAny(file.native(), {".json", ".csv"}))
            rawConfigs[stem] = bundleName;
        else if (ContainsAny(file.native(), {".svg", ".png", ".jpg", ".tga", ".qml", ".ogg", ".mp3"}) &&
                 !assetManifest.contains(stem))
            assetManifest[stem] = bundleName;
    }
}

Asset AssetBundleManager::LoadFromBundle(const StringMap<std::string>& index, const std::string& name, AssetKind kind)
{
    const std::string* bundleName = index.Find(name);
    const DownloadManager* downloads = bundleName ? DownloadManager::existing() : nullptr;
    const AssetBundleRef* bundle = downloads ? downloads->GetAssetbundleWithName(*bundleName) : nullptr;
    return bundle && bundle->assetBundle ? bundle->assetBundle->LoadAsset(name, kind) : Asset();
}
}
