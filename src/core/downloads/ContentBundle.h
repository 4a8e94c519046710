#pragma once

#include "engine/resources/Assets.h"

#include <memory>
#include <system_error>

namespace landslide
{
// Whether a write failed for want of room: a full disk, a full quota, or a limit on the size of files.
bool IsOutOfRoom(const std::error_code& failure);

// Whether a name that came from a server is one plain part of a path, which can never lead out of its folder.
bool IsSafeContentName(std::string_view name);

// The files of one downloaded bundle. Its format is described in docs/operating.md.
class ContentBundle
{
public:
    static constexpr std::string_view EXTENSION = ".bundle";
    // Each file costs a write, a block of the disk and a check at every start, whatever its size.
    static constexpr std::size_t MOST_FILES = 10'000;

    // The bytes of a bundle of these files, by their paths in it.
    static std::string Pack(const std::vector<std::pair<std::string, std::string>>& files);
    // All at once. Null when the bytes are no bundle, or cannot be written.
    static std::shared_ptr<ContentBundle> Unpack(std::string_view bytes, const std::filesystem::path& folder);

    // By the file's name, with or without its extension, in any letter case.
    Asset LoadAsset(std::string_view name, AssetKind kind) const;
    bool Holds(const Asset& asset) const;

    std::vector<std::string> assetPaths;

private:
    friend class BundleUnpacking;

    std::vector<Asset> m_assets;
};

// Puts a bundle's files in its folder a few at a time, so that frames go on and a quit is answered meanwhile. The
// folder ends up holding those files and nothing else. A file that already holds its bytes is kept, so that a start
// verifies what an earlier one unpacked and writes only what differs.
class BundleUnpacking
{
public:
    // Every folder on the way from `within` to the files is opened through no link; by default from the folder that
    // holds the bundle's own.
    BundleUnpacking(std::string bytes, std::filesystem::path folder, std::filesystem::path within = {});

    // Works for about that long, and on at least one file. True once there is a bundle or an error.
    bool Continue(double seconds);

    std::shared_ptr<ContentBundle> bundle;
    std::string error;
    // The error is that the disk has no room for a file.
    bool noRoom = false;

private:
    struct File
    {
        std::string path;
        std::size_t offset;
        std::size_t size;
    };

    bool Read();
    void ClearTheWay() const;
    bool Place(const File& file);
    void Finish();
    bool Fail(const std::string& reason);

    std::string m_bytes;
    std::filesystem::path m_folder;
    std::filesystem::path m_within;
    std::filesystem::path m_below;
    std::vector<File> m_files;
    std::size_t m_placed = 0;
    std::size_t m_written = 0;
    bool m_begun = false;
};

struct AssetBundleRef
{
    std::string url;
    std::string bundleHash;
    std::string name;
    std::shared_ptr<ContentBundle> assetBundle = {};
};
}
