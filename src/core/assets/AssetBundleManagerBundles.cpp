/*
 * Keeps the two indexes that map a file's stem to the downloaded bundle holding it, one for texts
 * and one for everything else. UpdateAssets rebuilds them from DownloadManager's loaded bundles, a
 * background download adds to them, and RefuseDownloaded takes a bundle out again. LoadFromBundle
 * turns an index entry into an asset by asking DownloadManager for the bundle by name, so the
 * indexes hold names and never the bundles themselves.
 */
#include "core/assets/AssetBundleManager.h"

#include "core/assets/SpriteManager.h"
#include "core/config/EnvironmentManager.h"
#include "core/downloads/DownloadManager.h"
#include "core/localization/LocalizationManager.h"

namespace landslide
{
namespace
{
// By the file's last extension alone, as a bundle loads its files: "investments.jsonc" is no record, and the loader
// would never read it in place of the built-in one.
bool HasExtension(const std::filesystem::path& file, std::initializer_list<std::string_view> extensions)
{
    return std::ranges::count(extensions, file.extension().native()) > 0;
}

template<class Map, class Predicate>
void EraseWhere(Map& map, Predicate predicate)
{
    // The iterator moves on through the result of erase, since the erased one is no longer valid.
    for (auto entry = map.begin(); entry != map.end();)
        entry = predicate(entry->second) ? map.erase(entry) : std::next(entry);
}
}

Task AssetBundleManager::PreInitialize()
{
    UpdateAssets();
    co_await NextFrame();
}

Task AssetBundleManager::Initialize()
{
    m_useBundles = EnvironmentManager::instance().GetConfigValue("EnableAssetBundles").AsBool() ||
                   DownloadManager::IsGivenVersion();
    // PreInitialize may have indexed the same bundles already; the work is repeated only when a
    // bundle's hash differs from the recorded one.
    if (m_useBundles && IsAssetUpdateRequired())
        UpdateAssets();
    // Variants are looked up only once this is set, so on the first run the update above reads
    // "Localization" and "Sprites" under their plain names.
    initialized = true;
    co_await NextFrame();
}

void AssetBundleManager::UpdateAssets()
{
    const std::vector<AssetBundleRef>& loaded = DownloadManager::instance().LoadedAssetBundles();
    // With nothing loaded the present indexes stay as they are.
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
    // Read after the indexes are rebuilt, because GetConfig finds bundled texts through
    // rawConfigs.
    if (const Asset texts = GetConfig("Localization"))
        LocalizationManager::instance().LoadCSV(texts.Read());
    if (const Asset sprites = GetConfig("Sprites"))
        SpriteManager::instance().UpdateCSV(sprites.Read());
    // Comes last, so listeners already see the new texts and sprites.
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
    // Adds to the indexes without clearing them. No version is recorded, so IsAssetUpdateRequired
    // does not take this bundle as already indexed.
    ParseBundleAssets(bundleName, data);
}

std::optional<AssetBundleManager::IndexEntry> AssetBundleManager::IndexEntryOf(std::string_view path)
{
    // Lower case comes before the extension test, which compares exactly: "Art/Shop.PNG" becomes
    // the non-text entry "shop".
    const std::filesystem::path file = std::filesystem::path(FormatAssetName(path)).filename();
    if (HasExtension(file, {".json", ".csv"}))
        return IndexEntry{true, file.stem()};
    if (HasExtension(file, {".svg", ".png", ".jpg", ".tga", ".qml", ".ogg", ".mp3"}))
        return IndexEntry{false, file.stem()};
    return std::nullopt;
}

// Of two files of one name, the later text wins, and the earlier of anything else.
void AssetBundleManager::ParseBundleAssets(const std::string& bundleName, const std::vector<std::string>& data)
{
    // If bundle A and then bundle B each hold shop.json and shop.png, the text "shop" points to B
    // and the picture "shop" to A.
    for (const std::string& path : data)
        if (const std::optional<IndexEntry> entry = IndexEntryOf(path); entry && entry->text)
            rawConfigs[entry->stem] = bundleName;
        else if (entry && !assetManifest.contains(entry->stem))
            assetManifest[entry->stem] = bundleName;
}

Asset AssetBundleManager::LoadFromBundle(const StringMap<std::string>& index, const std::string& name, AssetKind kind)
{
    const std::string* bundleName = index.Find(name);
    const DownloadManager* downloads = bundleName ? DownloadManager::existing() : nullptr;
    const AssetBundleRef* bundle = downloads ? downloads->GetAssetbundleWithName(*bundleName) : nullptr;
    // A gap anywhere in the chain, from the index entry to the bundle's contents, gives an empty
    // asset, and the caller moves on to its next source.
    return bundle && bundle->assetBundle ? bundle->assetBundle->LoadAsset(name, kind) : Asset();
}

bool AssetBundleManager::RefuseDownloaded(const Asset& file)
{
    const DownloadManager* downloads = DownloadManager::existing();
    // A version given to be judged is judged whole: dropping a bundle of it would hide the rest of its faults.
    if (DownloadManager::IsGivenVersion())
        return false;
    // A copy of the list, so that `holder` and its name stay valid while DiscardBundle works on
    // the manager's own list.
    const std::vector<AssetBundleRef> loaded =
        downloads ? downloads->LoadedAssetBundles() : std::vector<AssetBundleRef>();
    const auto holder = std::ranges::find_if(loaded, [&](const AssetBundleRef& bundle)
                                             { return bundle.assetBundle && bundle.assetBundle->Holds(file); });
    if (holder == loaded.end())
        return false;
    // Goes before the discard because it still asks the bundle which cached assets it holds.
    ForgetBundle(*holder);
    DownloadManager::instance().DiscardBundle(holder->name);
    return true;
}

void AssetBundleManager::ForgetBundle(const AssetBundleRef& bundle)
{
    const auto isTheBundle = [&](const std::string& name) { return name == bundle.name; };
    // An index keeps one bundle per name. If another bundle has a file of the same name, that file
    // is not found in its place until the indexes are filled again.
    EraseWhere(rawConfigs, isTheBundle);
    EraseWhere(assetManifest, isTheBundle);
    EraseWhere(m_resourceCache, [&](const Asset& asset) { return bundle.assetBundle->Holds(asset); });
    m_loadedBundleVersions.erase(bundle.name);
}
}
