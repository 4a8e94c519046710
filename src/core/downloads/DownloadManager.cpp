#include "core/downloads/DownloadManager.h"

#include "core/config/EnvironmentManager.h"
#include "core/diagnostics/SystemInfoHelper.h"
#include "core/lifecycle/GameManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/storage/LocalStorage.h"
#include "engine/storage/Preferences.h"
#include "session/analytics/AnalyticsHelper.h"
#include "session/backend/PlayFabManager.h"
#include "session/platform/PlatformUtil.h"
#include "ui/dialogs/DialogHelper.h"
#include "ui/shell/LoadingPanel.h"

#include <limits>

namespace landslide
{
namespace
{
constexpr std::string_view MANIFEST_URL_KEY = "ManifestUrl";
constexpr std::string_view ROOT_URL_KEY = "CachedRootUrl";
constexpr std::string_view VERSION_KEY = "DLCVersion";
constexpr std::string_view VERSION_NUMBER_KEY = "ManifestVersion";
constexpr std::string_view CLIENT_VERSION_KEY = "LastCachedClientVersion";

constexpr int MANIFEST_TRIES = 3;
constexpr double RETRY_WAIT = 2;

EnvironmentNode Setting(std::string_view key)
{
    return EnvironmentManager::instance().GetConfigValue(key);
}

// What each key of the preferences may hold.
[[maybe_unused]] const bool DECLARED =
    Preferences::Declare(MANIFEST_URL_KEY, Preferences::Text(1 << 16)) &&
    Preferences::Declare(ROOT_URL_KEY, Preferences::Text(1 << 16)) &&
    Preferences::Declare(VERSION_KEY, Preferences::Text(1 << 12)) &&
    // The content's date, in Unix seconds as an int.
    Preferences::Declare(VERSION_NUMBER_KEY,
                         Preferences::Number(std::numeric_limits<int>::min(), std::numeric_limits<int>::max())) &&
    Preferences::Declare(CLIENT_VERSION_KEY, Preferences::Text(1 << 12));

std::string PlatformName()
{
    return EnumName(DownloadManager::getRuntimePlatform());
}

std::string BuildKey()
{
    return fmt::format("DLC_{}_{}", PlatformName(), Strings::Replace(SystemInfoHelper::bundleVersion(), ".", "_"));
}

const BackendRecords* TitleData()
{
    const PlayFabManager& backend = PlayFabManager::instance();
    return backend.IsEnabled() && backend.titleData ? &*backend.titleData : nullptr;
}

const BackendRecords* SettledTitleData()
{
    return PlayFabManager::instance().getTitleData.IsPending() ? nullptr : TitleData();
}

// This build's own version, or else the one for every build.
const std::string* NamedVersion(const BackendRecords& titleData)
{
    const std::string* own = titleData.Find(BuildKey());
    return own && !own->empty() ? own : titleData.Find(fmt::format("DLC_{}_Default", PlatformName()));
}
}

Task DownloadManager::PreInitialize()
{
    m_outOfRoom = false;
    m_failedUnpackings.clear();
    m_assetBundlesEnabled = Setting("EnableAssetBundles").AsBool();
    m_disableFirstSessionDLC = Setting("DisableFirstSessionDLC").AsBool();
    if (!givenVersion.empty())
    {
        m_loadedAssetBundles = givenVersion;
        co_return;
    }
    if (!m_assetBundlesEnabled || !CanLoadFromCache())
        co_return;
    co_await LoadLastWholeVersion();
}

// The version noted on the device, from the cache alone, once CanLoadFromCache has read which it is.
Task DownloadManager::LoadLastWholeVersion()
{
    m_manifest.reset();
    std::optional<std::string> file = DownloadCache::Read(ManifestFile(m_cachedManifestUrl));
    if (!file)
        file = AdoptFormerManifest();
    if (file)
        m_manifest = ContentManifest::Read(*file, m_contentVersion);
    if (!m_manifest)
        co_return;
    const Names names = m_manifest->GetAllAssetBundles();
    if (!std::ranges::all_of(names,
                             [this](const auto& name) { return DownloadCache::Holds(CachedRequest(name).File()); }))
        co_return;
    co_await LoadCachedBundles(names);
}

Task DownloadManager::Initialize()
{
    if (initializing || initialized)
        co_return co_await NextFrame();
    initializing = true;
    m_assetBundlesEnabled = Setting("EnableAssetBundles").AsBool();
    const bool skipped =
        m_disableFirstSessionDLC && PlayFabManager::instance().newlyCreated && PlatformUtil::isIPhone();
    if (m_assetBundlesEnabled && !skipped)
        co_await CheckManifest();
    // Unless the check has loaded the content since, or told of its own failure.
    if (std::exchange(m_cacheFailureUntold, false) && m_loadedAssetBundles.empty())
        LogError(UnavailableText(), true);
    initializing = false;
    initialized = true;
}

Task DownloadManager::Reset()
{
    co_await PrepareForUpdate();
    initialized = initializing = false;
}

bool DownloadManager::CanLoadFromCache()
{
    const bool noted = ReadCachedVersion();
    const std::string clientVersion = LocalStorage::Get(CLIENT_VERSION_KEY, "");
    return noted && !clientVersion.empty() && clientVersion == SystemInfoHelper::bundleVersion();
}

// Whichever build of the app noted it.
bool DownloadManager::ReadCachedVersion()
{
    m_cachedRootUrl = LocalStorage::Get(ROOT_URL_KEY, "");
    m_cachedManifestUrl = LocalStorage::Get(MANIFEST_URL_KEY, "");
    m_cachedManifestVersion = LocalStorage::Get(VERSION_NUMBER_KEY, 0);
    m_contentVersion = LocalStorage::Get(VERSION_KEY, "");
    return !m_contentVersion.empty() && !m_cachedManifestUrl.empty() && !m_cachedRootUrl.empty() &&
           m_loadedAssetBundles.empty();
}

void DownloadManager::SaveCachedVersion() const
{
    LocalStorage::Set(MANIFEST_URL_KEY, ManifestUrl(), false);
    LocalStorage::Set(ROOT_URL_KEY, m_rootUrl, false);
    LocalStorage::Set(VERSION_KEY, m_contentVersion, false);
    LocalStorage::SetInt(VERSION_NUMBER_KEY, m_cachedManifestVersion, false);
    LocalStorage::Set(CLIENT_VERSION_KEY, SystemInfoHelper::bundleVersion());
}

Task DownloadManager::CheckManifest()
{
    const std::string server = m_rootUrl = Setting("downloadUrls")[PlatformName()].AsString();
    co_await ChooseVersion(server);
    const std::string version = m_offeredVersion;
    if (version == m_contentVersion && !m_loadedAssetBundles.empty())
    {
        // Only a version that the server or the title data names settles what is kept: until then an update cut short
        // keeps what it has fetched and unpacked, and the next start resumes it.
        if (m_versionHeard)
            RemoveOtherVersions();
        co_return co_await NextFrame();
    }
    // With no word from the server the game plays on with what it has.
    const std::optional<int> number = ContentVersionNumber(version);
    if (!number)
        co_return Log::Warning("There is no readable content version: \"{}\"", Strings::Left(version, 80));

    m_cachedManifestVersion = *number;
    m_contentVersion = version;
    m_rootUrl = fmt::format("{}/{}/{}", server, version, PlatformName());
    co_await PrepareForUpdate();
    co_await FetchManifest();
    if (m_manifest)
        co_await InstallUpdate();
    if (m_manifest && m_updateLoaded)
        co_return;
    // The version that cannot be had is taken up again by the next check, from what it has fetched so far; until then
    // the last whole one plays, also when an earlier build of the app cached it, as no other content is closer to what
    // the server offers. The check has told the player already.
    const std::set<std::string> tried = CacheKeysOfManifest();
    if (ReadCachedVersion())
        co_await LoadLastWholeVersion();
    if (!m_loadedAssetBundles.empty())
        RemoveOtherVersions(tried);
    m_cacheFailureUntold = false;
}

Task DownloadManager::ChooseVersion(std::string server)
{
    const std::string* named = TitleData() ? NamedVersion(*TitleData()) : nullptr;
    m_offeredVersion = named ? *named : "";
    m_versionHeard = true;
    if (!m_offeredVersion.empty())
        co_return;
    const HttpRequest request = HttpRequest::Get(fmt::format("{}/versions/{}_current.info", server, PlatformName()),
                                                 DownloadCache::StallTimeout());
    co_await Until([request] { return request.IsDone(); });
    m_offeredVersion = request.body();
    // With no word from the server the version last noted on the device stands, as when the title data names it: the
    // check then loads it from the cache if no earlier step of the start could.
    if (!ContentVersionNumber(m_offeredVersion) && !m_contentVersion.empty())
    {
        Log::Warning("The server names no readable content version (\"{}\"): {} stands",
                     Strings::Left(m_offeredVersion, 80), m_contentVersion);
        m_offeredVersion = m_contentVersion;
        m_versionHeard = false;
    }
}

Task DownloadManager::FetchManifest()
{
    for (int remaining = MANIFEST_TRIES - 1; remaining >= 0; --remaining)
    {
        CacheFetch fetch(ManifestFile(ManifestUrl()));
        co_await Until([&] { return fetch.IsDone(); });
        // Another try would find no more room.
        if (fetch.noRoom)
        {
            m_outOfRoom = true;
            remaining = 0;
        }
        if (fetch.error.empty())
        {
            m_manifest = ContentManifest::Read(fetch.bytes, m_contentVersion);
            if (m_manifest)
                co_return;
            DownloadCache::Remove(fetch.file);
            co_return LogError(Localize("DLC_Manifest_Unreadable", {{"platform", PlatformName()}}), true);
        }
        LogError(remaining == 0 ? UnavailableText()
                                : fmt::format("DownloadManager Fetch Error ({}): {}  Retries: {} remain",
                                              fetch.file.url, fetch.error, remaining),
                 remaining == 0);
        co_await RealSeconds(RETRY_WAIT);
    }
}

// A new player gets only the data, unasked, and the rest at a later start.
Task DownloadManager::InstallUpdate()
{
    const bool dataOnly = PlayFabManager::instance().newlyCreated;
    if (!dataOnly)
    {
        co_await PromptForDownload();
        LoadingPanel::OnUpdateProgressBar.Add(this, &DownloadManager::OnUpdateLoadingBar);
    }
    co_await DownloadBundles(dataOnly);
    LoadingPanel::OnUpdateProgressBar.RemoveAll(this);
    if (!m_updateLoaded)
        co_return LogError(UnavailableText(), true);
    // Until every bundle of a version is whole, the next start loads the last version that was.
    if (AllBundlesLoaded())
        SaveCachedVersion();
    co_await GameManager::AwaitHardRestart(false);
}

Task DownloadManager::PromptForDownload()
{
    if (!Setting(PlatformUtil::platformName())["PromptDLCSize"].AsBool() && !PlatformUtil::isEditor())
        co_return;
    const Pending<> closed;
    if (DialogHelper::DisplayAlert(Localize("AlertMessage_DLC_prompt_title"),
                                   Localize("AlertMessage_DLC_prompt_msg", {{"size", GetDLCSize()}}),
                                   closed.Resolver()))
        co_await closed.Answered();
}

Task DownloadManager::PrepareForUpdate()
{
    m_loadedAssetBundles.clear();
    succeedRequest.clear();
    m_currentDownloadProgress = 0;
    co_await NextFrame();
    m_manifest.reset();
}

std::string DownloadManager::ManifestUrl() const
{
    return fmt::format("{}/{}{}", m_rootUrl, PlatformName(), ContentBundle::EXTENSION);
}

// Under the version's whole name: two versions of one second, or of any time past 2038, are two files.
RemoteFile DownloadManager::ManifestFile(const std::string& url) const
{
    return {url, m_contentVersion, [key = Setting("ContentPublicKey").AsString()](auto bytes)
            { return ContentManifest::IsSigned(bytes, key); }};
}

// Earlier builds kept the manifest under the version's number of seconds, which another version may share: that file
// is taken under the name only when it is the manifest of that very version, and otherwise left for a download.
std::optional<std::string> DownloadManager::AdoptFormerManifest() const
{
    RemoteFile former = ManifestFile(m_cachedManifestUrl);
    former.version = std::to_string(m_cachedManifestVersion);
    std::optional<std::string> bytes = DownloadCache::Read(former);
    if (!bytes || !ContentManifest::Read(*bytes, m_contentVersion))
        return std::nullopt;
    if (!DownloadCache::Store(ManifestFile(m_cachedManifestUrl), *bytes))
        DownloadCache::Remove(former);
    return bytes;
}

bool DownloadManager::DLCUpdateAvailable() const
{
    const BackendRecords* titleData = SettledTitleData();
    if (!titleData)
        return false;
    const std::string* named = NamedVersion(*titleData);
    return !named || *named != m_contentVersion || NotInUse(*named);
}

// As when its bundles could not be unpacked, or its check failed: the version check would take it up again.
bool DownloadManager::NotInUse(const std::string& version) const
{
    return m_assetBundlesEnabled && !version.empty() && m_loadedAssetBundles.empty();
}

// The title data's figure, else the manifest's for the bundles that the cache lacks, which a version packed so gives.
std::string DownloadManager::GetDLCSize()
{
    const BackendRecords* titleData = SettledTitleData();
    float bytes = titleData ? Strings::Parse<float>(titleData->ValueOr(BuildKey() + "_Size")).value_or(0) : 0;
    if (bytes == 0)
        bytes = static_cast<float>(instance().BytesToDownload());
    if (!(bytes > 0))
        return "0";
    // Two decimals at most, and no zero on either end: "2.5", ".25", "40". A few kilobytes are the least that shows,
    // rather than no figure at all.
    std::string text = fmt::format("{:.2f}", std::max(bytes / 1e6, 0.01));
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.'))
        text.pop_back();
    return text.starts_with('0') ? text.substr(1) : text;
}

std::uint64_t DownloadManager::BytesToDownload() const
{
    std::uint64_t bytes = 0;
    for (const ManifestBundle& bundle : m_manifest ? m_manifest->bundles : std::vector<ManifestBundle>())
        if (bundle.size > 0 && !DownloadCache::Lists(FetchRequest(bundle.name, m_rootUrl, bundle.sha256).File()))
            bytes += static_cast<std::uint64_t>(bundle.size);
    return bytes;
}

BuildPlatform DownloadManager::getRuntimePlatform()
{
    if (PlatformUtil::isWeb())
        return BuildPlatform::WebGL;
    return PlatformUtil::isIPhone() ? BuildPlatform::IOS : BuildPlatform::Android;
}

// A table of texts downloaded for an earlier build may not have the newer text.
std::string DownloadManager::UnavailableText() const
{
    const bool told = m_outOfRoom && LocalizationManager::instance().HasText("DLC_No_Room");
    return Localize(told ? "DLC_No_Room" : "DLC_Not_Available");
}

void DownloadManager::LogError(const std::string& error, bool showDialog)
{
    Log::Error("{}", error);
    AnalyticsHelper::TrackErrorEvent("transaction", error);
    if (!showDialog)
        return;
    instance().m_cacheFailureUntold = false;
    DialogHelper::DisplayAlert(Localize("AlertTitle_DLC_Error"), error);
}
}
