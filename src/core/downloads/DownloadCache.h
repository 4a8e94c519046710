#pragma once

#include "engine/net/Http.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <set>

namespace landslide
{
// One version of a file on the content server.
struct RemoteFile
{
    // Leaves the server's folder out, so that a bundle that a new version has not changed is not fetched again.
    std::string CacheKey() const { return url.substr(url.rfind('/') + 1) + "-" + version; }

    std::string url;
    std::string version;
    std::function<bool(std::string_view bytes)> isGenuine;
};

// The downloaded files in the data folder. Nothing enters it or leaves it unverified.
namespace DownloadCache
{
// Nothing when the file is absent or damaged.
std::optional<std::string> Read(const RemoteFile& file);
inline bool Holds(const RemoteFile& file)
{
    return Read(file).has_value();
}
// Verified by the caller.
std::error_code Store(const RemoteFile& file, std::string_view bytes);
// Whether there is a file under its key, unverified: for a figure, not for reading.
bool Lists(const RemoteFile& file);
void Remove(const RemoteFile& file);
// Removes every other file, and whatever was unpacked from it.
void KeepOnly(const std::set<std::string>& cacheKeys);
std::filesystem::path UnpackFolder(const RemoteFile& file);
// The folder that holds the cache's own: each of those below it is the cache's to judge, and is read and written
// through no link.
std::filesystem::path Root();

// In real seconds without a byte.
double StallTimeout();
}

// A file from the cache, or else from the network into the cache.
class CacheFetch
{
public:
    explicit CacheFetch(RemoteFile file, HttpRequest::Priority priority = HttpRequest::Priority::Normal);

    // Ask once a frame. When it is done, there is an error or there are the bytes.
    bool IsDone();
    float progress() const { return m_request ? m_request->progress() : 1; }

    RemoteFile file;
    bool wasCached = false;
    std::string error;
    // The error is that the disk has no room to store the file.
    bool noRoom = false;
    std::string bytes;

private:
    void Accept(const HttpRequest& request);

    std::optional<HttpRequest> m_request;
};
}
