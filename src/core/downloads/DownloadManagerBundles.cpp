/*
 * Takes bundles from a name to a loaded reference, over the network or from the cache.
 * StartDownload queues a name; Update sends queued requests and settles finished ones into
 * succeedRequest or failedRequest. DownloadBundles runs as a task that only watches those
 * containers, so it advances because Update runs between its frames. LoadCachedBundles goes round
 * the queues and polls its own requests. On success both fill m_loadedAssetBundles, which the
 * lookups at the end search.
 */
#include "core/downloads/DownloadManager.h"

#include "core/diagnostics/QualitySettingsHelper.h"
#include "core/localization/LocalizationManager.h"
#include "session/backend/PlayFabManager.h"
#include "session/platform/PlatformBindings.h"
#include "ui/dialogs/DialogHelper.h"
#include "ui/shell/LoadingPanel.h"

namespace landslide
{
namespace
{
bool Lists(const std::deque<DownloadManager::FetchRequest>& requests, std::string_view bundleName)
{
    return std::ranges::count(requests, bundleName, &DownloadManager::FetchRequest::bundleName) > 0;
}

// A bundle of many files is unpacked over many frames, so that the loading screen moves and a quit is answered.
constexpr double UNPACKING_SECONDS_PER_FRAME = 0.01;

// Appends rather than sorts, so the names keep the order in which they were first met.
void AddOnce(DownloadManager::Names& names, const std::string& name)
{
    if (std::ranges::count(names, name) == 0)
        names.push_back(name);
}
}

// The url is built from name before name is moved from. That holds only while url is declared
// ahead of bundleName, because members are initialised in the order of their declaration.
DownloadManager::FetchRequest::FetchRequest(std::string name, const std::string& rootUrl, std::string hash)
    : url(rootUrl + "/" + name), bundleName(std::move(name)), BundleHash(std::move(hash))
{
}

RemoteFile DownloadManager::FetchRequest::File() const
{
    // The check holds its own copy of the name and hash, so it stays valid when the request is
    // moved between queues.
    return {url, BundleHash,
            [entry = ManifestBundle{bundleName, BundleHash, {}}](auto bytes) { return entry.Matches(bytes); }};
}

void DownloadManager::FetchRequest::Send()
{
    DownloadManager& downloads = instance();
    // The priority is read when the request is sent, not when it was queued: the latest
    // StartDownload decides it for everything still waiting.
    fetch.emplace(File(),
                  downloads.DownloadingInBackground ? HttpRequest::Priority::Low : HttpRequest::Priority::Normal);
    if (!fetch->wasCached)
        downloads.WarnIfStorageIsLow();
}

// Each call does a slice of the work, so it has to be polled: first the transfer, then the
// unpacking. It returns true with either a bundle or an error set, and further calls then return
// at once.
bool DownloadManager::FetchRequest::IsDone()
{
    if (!fetch->IsDone())
        return false;
    DownloadManager& downloads = instance();
    downloads.m_outOfRoom |= fetch->noRoom;
    if (bundle || !fetch->error.empty())
        return true;
    const std::string key = fetch->file.CacheKey();
    // A file that has already failed to unpack gets the stored error instead of a second attempt.
    if (const std::string* failed = downloads.m_failedUnpackings.Find(key))
    {
        fetch->error = *failed;
        return true;
    }
    if (!unpacking)
        unpacking = std::make_shared<BundleUnpacking>(std::exchange(fetch->bytes, {}),
                                                      DownloadCache::UnpackFolder(fetch->file), DownloadCache::Root());
    // The budget is for each request. With three being unpacked in one frame, Update may spend
    // about 0.03 seconds here.
    if (!unpacking->Continue(UNPACKING_SECONDS_PER_FRAME))
        return false;
    bundle = unpacking->bundle;
    fetch->error = unpacking->error;
    if (!bundle)
        downloads.m_failedUnpackings[key] = fetch->error;
    // A campaign's save comes before content: a download that finds no room to be unpacked gives back the room that
    // it took, and is fetched again by a start that has it. What the cache held before the start stays.
    if (!bundle && unpacking->noRoom && !fetch->wasCached)
        DownloadCache::Remove(fetch->file);
    // Has to be read before the reset below, which lets go of the unpacking and its result.
    downloads.m_outOfRoom |= unpacking->noRoom;
    unpacking.reset();
    return true;
}

DownloadManager::FetchRequest DownloadManager::CachedRequest(const std::string& bundleName) const
{
    // The hash comes from the manifest in use but the address from m_cachedRootUrl, whereas a
    // download uses m_rootUrl.
    const ManifestBundle* entry = m_manifest ? m_manifest->Find(bundleName) : nullptr;
    return {bundleName, m_cachedRootUrl, entry ? entry->sha256 : ""};
}

// All of them or, when one cannot be read or unpacked (the disk may be full), none: the version check then sees no
// content in use, and tries again.
Task DownloadManager::LoadCachedBundles(Names bundleNames)
{
    m_loadedAssetBundles.clear();
    std::vector<AssetBundleRef> loaded;
    for (const std::string& name : bundleNames)
    {
        FetchRequest request = CachedRequest(name);
        request.fetch.emplace(request.File());
        // The request lives in the coroutine's frame, so the captured reference stays valid while
        // the task is suspended. Bundles are loaded one after another.
        co_await Until([&] { return request.IsDone(); });
        if (!request.bundle)
        {
            m_cacheFailureUntold = true;
            co_return Log::Warning("The cached bundle {} cannot be loaded: {}", name, request.fetch->error);
        }
        loaded.push_back(request.ToRef());
    }
    m_loadedAssetBundles = std::move(loaded);
    co_await NextFrame();
}

// Adds the cached manifest and the bundles in use to the caller's keys, so content that is loaded
// now survives even when the caller did not list it.
void DownloadManager::RemoveOtherVersions(std::set<std::string> kept) const
{
    kept.insert(ManifestFile(m_cachedManifestUrl).CacheKey());
    for (const AssetBundleRef& loaded : m_loadedAssetBundles)
        kept.insert(CachedRequest(loaded.name).File().CacheKey());
    DownloadCache::KeepOnly(kept);
}

std::set<std::string> DownloadManager::CacheKeysOfManifest() const
{
    // Without a manifest the set holds just the key of the manifest file itself.
    std::set<std::string> keys{ManifestFile(ManifestUrl()).CacheKey()};
    for (const ManifestBundle& bundle : m_manifest ? m_manifest->bundles : std::vector<ManifestBundle>())
        keys.insert(FetchRequest(bundle.name, m_rootUrl, bundle.sha256).File().CacheKey());
    return keys;
}

Task DownloadManager::DownloadBundles(bool dataOnly)
{
    m_updateLoaded = false;
    if (!m_manifest)
        co_return;
    const Names group = dataOnly ? GetBundleGroup("default_data") : m_manifest->GetAllAssetBundles();
    for (const std::string& name : group)
        StartDownload(name, false);
    // Progress reaches 1 only when the whole group is in succeedRequest. An empty group counts as
    // complete at once, so the loop is then skipped and the update is marked as loaded.
    while ((m_currentDownloadProgress = ProgressOfBundles(group)) < 1 && !HasGivenUpOn(group))
        co_await NextFrame();
    if (HasGivenUpOn(group))
    {
        // One bundle that cannot be had abandons the rest of the group. What has succeeded stays
        // in succeedRequest, where a later attempt finds it and does not queue it again.
        waitingRequests.clear();
        processingRequest.clear();
        co_return;
    }

    // In the manifest's order, as from the cache: which of two files of one name wins must not depend on the network.
    m_loadedAssetBundles.clear();
    // Walks the whole manifest, not just the group, so bundles from an earlier download are taken
    // in as well.
    for (const std::string& name : m_manifest->GetAllAssetBundles())
        if (const FetchRequest* request = succeedRequest.Find(name))
            m_loadedAssetBundles.push_back(request->ToRef());
    m_updateLoaded = true;
    PlayFabManager::instance().WritePlayerEvent("player_downloaded_dlc");
}

// A name is given up when it has neither succeeded nor is in flight or waiting, so the group must
// be queued before this is asked. failedRequest is not consulted: an old failure does not count
// against a new attempt.
bool DownloadManager::HasGivenUpOn(const Names& bundleNames) const
{
    return std::ranges::any_of(
        bundleNames, [this](const std::string& name)
        { return !succeedRequest.contains(name) && !isDownloadingFetch(name) && !isInWaitingList(name); });
}

DownloadManager::Names DownloadManager::GetBundleGroup(std::string_view type) const
{
    Names members = m_manifest ? m_manifest->GetAllAssetBundles() : Names();
    // For "default_data", a name such as "level_data" stays because it contains "data". One such
    // as "audio" is dropped here, but comes back below if a kept bundle depends on it.
    std::erase_if(members, [type](const std::string& name)
                  { return !Strings::Contains(name, type) && !Strings::Contains(name, "data"); });
    return WithDependencies(members);
}

// And theirs in turn: a bundle needs what its dependencies need.
DownloadManager::Names DownloadManager::WithDependencies(const Names& bundleNames) const
{
    Names all;
    for (const std::string& name : bundleNames)
    {
        AddOnce(all, name);
        // The list grows while it is walked, hence an index and not an iterator. If A needs B and
        // B needs C, it goes from [A] to [A, B] to [A, B, C] and ends when C adds nothing. A cycle
        // ends too, since a name is added once.
        for (std::size_t next = all.size() - 1; next < all.size(); ++next)
            for (const std::string& dependency : m_manifest->GetDependencies(all[next]))
                AddOnce(all, dependency);
    }
    return all;
}

// Before there is a manifest no hash is known, so the request is set aside without one in
// requestedBeforeInit.
void DownloadManager::StartDownload(const std::string& bundleName, bool background)
{
    DownloadingInBackground = background;
    if (m_manifest)
        download(bundleName);
    else if (!isInBeforeInitList(bundleName))
        requestedBeforeInit.emplace_back(bundleName, m_rootUrl);
}

void DownloadManager::download(const std::string& bundleName)
{
    if (!manifestContainsBundle(bundleName))
        Log::Error("Cannot download bundle [{}]. It's not in the bundle manifest.", bundleName);
    else if (!isDownloadingFetch(bundleName))
        addRequestToWaitingList({bundleName, m_rootUrl, m_manifest->Find(bundleName)->sha256});
}

void DownloadManager::addRequestToWaitingList(FetchRequest request)
{
    if (!succeedRequest.contains(request.bundleName) && !isInWaitingList(request.bundleName))
        waitingRequests.push_back(std::move(request));
}

bool DownloadManager::isInWaitingList(std::string_view bundleName) const
{
    return Lists(waitingRequests, bundleName);
}

bool DownloadManager::isInBeforeInitList(std::string_view bundleName) const
{
    return Lists(requestedBeforeInit, bundleName);
}

void DownloadManager::Update()
{
    if (!m_assetBundlesEnabled || !m_manifest)
        return;
    // Settling comes first, so that a slot freed in this frame is filled in the same frame.
    SettleFinishedRequests();
    while (!waitingRequests.empty() && processingRequest.size() < concurrentDownloadsAllowed())
    {
        FetchRequest request = std::move(waitingRequests.front());
        waitingRequests.pop_front();
        // Sent before it is stored, because IsDone and ProgressOfBundles dereference the fetch of
        // what is in processingRequest.
        request.Send();
        processingRequest[request.bundleName] = request;
    }
}

void DownloadManager::SettleFinishedRequests()
{
    for (auto entry = processingRequest.begin(); entry != processingRequest.end();)
    {
        auto& [name, request] = *entry;
        if (!request.IsDone())
        {
            ++entry;
            continue;
        }
        if (!request.bundle)
            Log::Error("Download {} failed with the error: {}", request.url, request.fetch->error);
        // A result already settled under this name is kept. The request is moved out only after
        // the log line above has used it.
        if (auto& settled = request.bundle ? succeedRequest : failedRequest; !settled.contains(name))
            settled[name] = std::move(request);
        entry = processingRequest.erase(entry);
    }
}

void DownloadManager::WarnIfStorageIsLow()
{
    // The flag keeps the alert from being shown again for each later file, and spares the platform
    // query.
    if (lowStorageDetected || PlatformBindings::HasStorageAvailableForBytes(MINIMUM_BYTES_REQUIRED))
        return;
    lowStorageDetected = true;
    DialogHelper::DisplayFancyAlert(NarratorState::idle, Localize("Low_Storage_Detected"), {}, true, false);
}

float DownloadManager::ProgressOfBundles(const Names& bundleNames) const
{
    if (!m_manifest)
        return 0;
    // Only the names asked for decide completion; their dependencies count in the fraction below.
    // An empty list returns here, so the division never meets a zero size.
    if (std::ranges::all_of(bundleNames, [this](const auto& name) { return succeedRequest.contains(name); }))
        return 1;
    // With A done, B at 0.5 and a dependency C not yet started, the result is 1.5 / 3 = 0.5.
    const Names all = WithDependencies(bundleNames);
    float sum = 0;
    for (const std::string& name : all)
        if (const FetchRequest* request = processingRequest.Find(name))
            sum += request->fetch->progress();
        else if (succeedRequest.contains(name))
            sum += 1;
    // A transfer is not finished until it has been verified.
    const float progress = sum / static_cast<float>(all.size());
    // When the transfers add up to 1 but one is still being unpacked, 0.99 keeps DownloadBundles
    // waiting.
    return progress < 1 ? progress : 0.99f;
}

void DownloadManager::OnUpdateLoadingBar(LoadingPanel& loadingPanel) const
{
    if (!m_assetBundlesEnabled)
        return;
    loadingPanel.SetLoadingText("DownloadingContent");
    loadingPanel.loadingBar.SetValue(std::clamp(m_currentDownloadProgress, 0.f, 1.f));
}

std::size_t DownloadManager::concurrentDownloadsAllowed()
{
    return QualitySettingsHelper::IsLowEndDevice() ? 2 : 3;
}

bool DownloadManager::AllBundlesLoaded() const
{
    // Compares counts, so after a download of data alone it is true only if nothing else in the
    // manifest is left to load.
    return !m_assetBundlesEnabled || (m_manifest && m_manifest->bundles.size() == m_loadedAssetBundles.size());
}

// The pointer leads into m_loadedAssetBundles and must not be kept across a load or a discard,
// which change that vector.
const AssetBundleRef* DownloadManager::GetAssetbundleWithName(std::string_view name) const
{
    const auto found = std::ranges::find(m_loadedAssetBundles, name, &AssetBundleRef::name);
    return found == m_loadedAssetBundles.end() ? nullptr : &*found;
}

void DownloadManager::DiscardBundle(std::string_view name)
{
    const auto found = std::ranges::find(m_loadedAssetBundles, name, &AssetBundleRef::name);
    if (found == m_loadedAssetBundles.end())
        return;
    // The cached file goes before the entry is erased, because its url and hash are read from that
    // entry.
    DownloadCache::Remove({found->url, found->bundleHash, {}});
    m_loadedAssetBundles.erase(found);
    LogError(Localize("DLC_Not_Available"), true);
}
}
