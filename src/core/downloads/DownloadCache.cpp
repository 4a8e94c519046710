#include "core/downloads/DownloadCache.h"

#include "core/config/EnvironmentManager.h"
#include "core/downloads/ContentBundle.h"
#include "engine/Engine.h"
#include "engine/storage/Files.h"

namespace landslide
{
namespace
{
namespace fs = std::filesystem;

constexpr double DEFAULT_STALL_TIMEOUT = 20;

// Takes out whatever is in the place of one of the cache's own files or folders and is not of its kind.
void TakeOut(const fs::path& path, const fs::file_status& status)
{
    Log::Warning("The download cache's {} was {}, which is taken out", path.filename().native(),
                 fs::is_symlink(status) ? "a link" : "of another kind");
    std::error_code failed;
    fs::remove(path, failed);
}

// A folder of the cache is always a folder: through a link the cache's writes and deletions would leave the data
// folder, and a file in its place would stop every download for good.
fs::path OwnFolder(const fs::path& folder)
{
    std::error_code failed;
    if (const fs::file_status status = fs::symlink_status(folder, failed);
        fs::exists(status) && !fs::is_directory(status))
        TakeOut(folder, status);
    fs::create_directory(folder, failed);
    return folder;
}

fs::path PackedRoot()
{
    return OwnFolder(OwnFolder(DownloadCache::Root() / "content") / "packed");
}

fs::path UnpackedRoot()
{
    return OwnFolder(OwnFolder(DownloadCache::Root() / "content") / "unpacked");
}
}

std::error_code DownloadCache::Store(const RemoteFile& file, std::string_view bytes)
{
    return WriteFileAtomically(PackedRoot() / file.CacheKey(), bytes);
}

// A cached file is read through no link, and one found in its place leaves, so that the file is fetched again.
std::optional<std::string> DownloadCache::Read(const RemoteFile& file)
{
    const fs::path path = PackedRoot() / file.CacheKey();
    std::optional<std::string> bytes = ReadOwnFile(Root(), path.lexically_relative(Root()));
    std::error_code failed;
    if (const fs::file_status status = fs::symlink_status(path, failed);
        !bytes && fs::exists(status) && !fs::is_regular_file(status))
        TakeOut(path, status);
    return bytes && file.isGenuine(*bytes) ? bytes : std::nullopt;
}

bool DownloadCache::Lists(const RemoteFile& file)
{
    std::error_code failed;
    return fs::is_regular_file(fs::symlink_status(PackedRoot() / file.CacheKey(), failed));
}

void DownloadCache::Remove(const RemoteFile& file)
{
    std::error_code absent;
    fs::remove(PackedRoot() / file.CacheKey(), absent);
}

void DownloadCache::KeepOnly(const std::set<std::string>& cacheKeys)
{
    std::error_code ignored;
    for (const fs::path& root : {PackedRoot(), UnpackedRoot()})
        for (const fs::directory_entry& entry : fs::directory_iterator(root, ignored))
            if (!cacheKeys.contains(entry.path().filename()))
                fs::remove_all(entry.path(), ignored);
}

fs::path DownloadCache::Root()
{
    return Engine::Options().dataFolder;
}

fs::path DownloadCache::UnpackFolder(const RemoteFile& file)
{
    return UnpackedRoot() / file.CacheKey();
}

double DownloadCache::StallTimeout()
{
    const double configured = EnvironmentManager::instance().GetConfigValue("DownloadTimeout").AsNumber();
    return configured > 0 ? configured : DEFAULT_STALL_TIMEOUT;
}

CacheFetch::CacheFetch(RemoteFile remoteFile, HttpRequest::Priority priority) : file(std::move(remoteFile))
{
    std::optional<std::string> cached = DownloadCache::Read(file);
    wasCached = cached.has_value();
    if (wasCached)
        bytes = std::move(*cached);
    else
        m_request = HttpRequest::Get(file.url, DownloadCache::StallTimeout(), priority);
}

bool CacheFetch::IsDone()
{
    if (m_request && m_request->IsDone())
        Accept(*std::exchange(m_request, std::nullopt));
    return !m_request;
}

void CacheFetch::Accept(const HttpRequest& request)
{
    if (!request.error().empty())
        error = request.error();
    else if (!file.isGenuine(request.body()))
        error = "The file failed its verification.";
    else if (const std::error_code failed = DownloadCache::Store(file, request.body()))
    {
        error = fmt::format("The file could not be stored: {}.", failed.message());
        noRoom = IsOutOfRoom(failed);
    }
    else
        bytes = request.body();
}
}
