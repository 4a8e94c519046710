#pragma once

#include "core/downloads/ContentBundle.h"
#include "core/downloads/ContentManifest.h"
#include "core/downloads/DownloadCache.h"
#include "core/lifecycle/ServiceSingleton.h"
#include "engine/base/Enums.h"
#include "engine/base/OrderedMap.h"

#include <deque>

namespace landslide
{
class LoadingPanel;

enum class BuildPlatform
{
    Standalones,
    IOS,
    Android,
    WP8,
    WebGL,
};
BOOST_DESCRIBE_ENUM(BuildPlatform, Standalones, IOS, Android, WP8, WebGL)

// Decides at each start which version of the content the game runs on, fetches it, and restarts the game on it.
// It survives that restart, with the bundles that it has loaded.
class DownloadManager : public ServiceSingleton<DownloadManager>
{
public:
    using Names = std::vector<std::string>;

    static constexpr std::int64_t MINIMUM_BYTES_REQUIRED = 100'000'000;
    // A version given whole before the start, as the content check lays out a source: it is loaded in place of the
    // cache, and no other is looked for.
    static inline std::vector<AssetBundleRef> givenVersion;

    struct FetchRequest
    {
        FetchRequest() = default;
        FetchRequest(std::string name, const std::string& rootUrl, std::string hash = "");

        RemoteFile File() const;
        void Send();
        // Unpacks the bundle when it has arrived. Afterwards there is a bundle, or the fetch has an error.
        bool IsDone();
        AssetBundleRef ToRef() const { return {url, BundleHash, bundleName, bundle}; }

        std::string url;
        std::string bundleName;
        std::string BundleHash;
        std::optional<CacheFetch> fetch;
        std::shared_ptr<BundleUnpacking> unpacking;
        std::shared_ptr<ContentBundle> bundle;
    };

    // Loads the cached version, with no network.
    Task PreInitialize();
    // Checks for another version.
    Task Initialize();
    Task Reset();

    Task CheckManifest();
    Task PrepareForUpdate();
    // Asked at a retirement or an ascension, where a restart costs the player nothing. A version that is named but not
    // in use is waiting too.
    bool DLCUpdateAvailable() const;
    // In megabytes.
    static std::string GetDLCSize();
    // Of the manifest's bundles that the cache does not hold, as far as the manifest tells their sizes.
    std::uint64_t BytesToDownload() const;
    static BuildPlatform getRuntimePlatform();
    static void LogError(const std::string& error, bool showDialog);
    // What the player is told when the content cannot be had: that the device has no room, when that is why.
    std::string UnavailableText() const;

    const std::string& DLCVersion() const { return m_contentVersion; }
    const std::optional<ContentManifest>& Manifest() const { return m_manifest; }
    bool ManifestLoaded() const { return m_manifest.has_value(); }

    bool CanLoadFromCache();
    Task LoadCachedBundles(Names bundleNames);
    // Loads all of the bundles or, when one fails, none.
    Task DownloadBundles(bool dataOnly);
    Names GetBundleGroup(std::string_view type) const;
    void StartDownload(const std::string& bundleName, bool background);
    void download(const std::string& bundleName);
    void addRequestToWaitingList(FetchRequest request);
    bool isInWaitingList(std::string_view bundleName) const;
    bool isDownloadingFetch(std::string_view bundleName) const { return processingRequest.contains(bundleName); }
    bool isInBeforeInitList(std::string_view bundleName) const;
    bool manifestContainsBundle(std::string_view name) const { return m_manifest && m_manifest->Find(name); }
    float ProgressOfBundles(const Names& bundleNames) const;
    void OnUpdateLoadingBar(LoadingPanel& loadingPanel) const;

    static std::size_t concurrentDownloadsAllowed();
    bool AllBundlesLoaded() const;
    const std::vector<AssetBundleRef>& LoadedAssetBundles() const { return m_loadedAssetBundles; }
    static bool IsGivenVersion() { return !givenVersion.empty(); }
    const AssetBundleRef* GetAssetbundleWithName(std::string_view name) const;
    // A loaded bundle that holds what the game cannot read: it leaves the cache, so that the next start fetches it
    // again, and the player is told so.
    void DiscardBundle(std::string_view name);
    std::size_t DownloadCount() const { return succeedRequest.size(); }
    // The index of AssetBundleManager knows the files; this manager lists none.
    static Names GetBundleAssets(std::string_view /*bundleName*/) { return {}; }

    bool initializing = false;
    bool initialized = false;
    bool DownloadingInBackground = false;
    bool lowStorageDetected = false;
    std::deque<FetchRequest> waitingRequests;
    StringMap<FetchRequest> processingRequest;
    StringMap<FetchRequest> succeedRequest;
    StringMap<FetchRequest> failedRequest;
    std::deque<FetchRequest> requestedBeforeInit;

private:
    void Awake() override { object().KeepAcrossScenes(); }
    void Update() override;

    // The version noted on the device, read into the fields: false when none is noted, or bundles are loaded already.
    bool ReadCachedVersion();
    Task LoadLastWholeVersion();
    Task ChooseVersion(std::string server);
    Task FetchManifest();
    Task InstallUpdate();
    static Task PromptForDownload();
    bool NotInUse(const std::string& version) const;
    std::string ManifestUrl() const;
    RemoteFile ManifestFile(const std::string& url) const;
    std::optional<std::string> AdoptFormerManifest() const;
    void SaveCachedVersion() const;

    FetchRequest CachedRequest(const std::string& bundleName) const;
    // The cached files of the version in use, and those given, stay.
    void RemoveOtherVersions(std::set<std::string> kept = {}) const;
    // Of the manifest at the content root, and of its bundles.
    std::set<std::string> CacheKeysOfManifest() const;
    Names WithDependencies(const Names& bundleNames) const;
    bool HasGivenUpOn(const Names& bundleNames) const;
    void SettleFinishedRequests();
    void WarnIfStorageIsLow();

    std::optional<ContentManifest> m_manifest;
    std::string m_rootUrl;
    std::string m_contentVersion;
    // What the title data or the server names as the current content, before it is checked.
    std::string m_offeredVersion;
    // The title data or the server named that version, rather than the device's own standing in for them.
    bool m_versionHeard = false;
    bool m_assetBundlesEnabled = false;
    bool m_disableFirstSessionDLC = false;
    float m_currentDownloadProgress = 0;
    std::string m_cachedManifestUrl;
    int m_cachedManifestVersion = 0;
    std::string m_cachedRootUrl;
    std::vector<AssetBundleRef> m_loadedAssetBundles;
    bool m_updateLoaded = false;
    // The cached version could not be loaded at the start, before any alert can show, and the player is yet to be told.
    bool m_cacheFailureUntold = false;
    // A file of this start could not be stored or unpacked for want of room, which the player is told rather than that
    // there is no content.
    bool m_outOfRoom = false;
    // By their cache keys, the bundles that this start could not unpack. Another try would fail the same way, and
    // with many files take seconds, until the next start.
    StringMap<std::string> m_failedUnpackings;
};
}
