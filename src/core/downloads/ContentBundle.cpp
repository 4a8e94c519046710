#include "core/downloads/ContentBundle.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/storage/Files.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <limits>
#include <set>

namespace landslide
{
namespace
{
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr std::string_view HEADER = "landslide bundle 1\n";

struct PackedFile
{
    std::string path;
    std::string_view content;
};

// Each file is a line with its size and its path, and then its bytes.
std::optional<PackedFile> TakeFile(std::string_view& bytes)
{
    const std::size_t lineEnd = bytes.find('\n');
    const std::vector<std::string> line = Strings::Split(bytes.substr(0, lineEnd), ' ');
    if (lineEnd == bytes.npos || line.size() != 2)
        return std::nullopt;
    bytes.remove_prefix(lineEnd + 1);
    const auto size = Strings::Parse<std::size_t>(line[0]);
    if (!size || *size > bytes.size() || !std::ranges::all_of(Strings::Split(line[1], '/'), IsSafeContentName))
        return std::nullopt;
    const PackedFile file{line[1], bytes.substr(0, *size)};
    bytes.remove_prefix(*size);
    return file;
}
}

bool IsOutOfRoom(const std::error_code& failure)
{
    return failure == std::errc::no_space_on_device || failure == std::errc::file_too_large ||
           failure.value() == EDQUOT;
}

bool IsSafeContentName(std::string_view name)
{
    constexpr std::string_view ALLOWED = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-.@";
    return !name.empty() && !name.starts_with('.') && name.find_first_not_of(ALLOWED) == name.npos;
}

std::string ContentBundle::Pack(const std::vector<std::pair<std::string, std::string>>& files)
{
    std::string bytes(HEADER);
    for (const auto& [path, content] : files)
        bytes += fmt::format("{} {}\n", content.size(), path) + content;
    return bytes;
}

std::shared_ptr<ContentBundle> ContentBundle::Unpack(std::string_view bytes, const fs::path& folder)
{
    BundleUnpacking unpacking{std::string(bytes), folder};
    while (!unpacking.Continue(std::numeric_limits<double>::infinity()))
        ;
    return unpacking.bundle;
}

Asset ContentBundle::LoadAsset(std::string_view name, AssetKind kind) const
{
    for (const Asset& asset : m_assets)
        if ((kind == AssetKind::Any || asset.kind == kind) &&
            (Strings::EqualsIgnoreCase(asset.name, name) ||
             Strings::EqualsIgnoreCase(fs::path(asset.file).filename().native(), name)))
            return asset;
    return {};
}

bool ContentBundle::Holds(const Asset& asset) const
{
    return std::ranges::count(m_assets, asset.file, &Asset::file) > 0;
}

BundleUnpacking::BundleUnpacking(std::string bytes, fs::path folder, fs::path within)
    : m_bytes(std::move(bytes)), m_folder(std::move(folder)),
      m_within(within.empty() ? m_folder.parent_path() : std::move(within)),
      m_below(m_folder.lexically_relative(m_within))
{
}

bool BundleUnpacking::Continue(double seconds)
{
    const Clock::time_point end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                     std::chrono::duration<double>(std::min(seconds, 3600.0)));
    if (!std::exchange(m_begun, true) && Read())
        ClearTheWay();
    for (bool first = true; error.empty() && m_placed < m_files.size() && (first || Clock::now() < end); first = false)
        if (Place(m_files[m_placed]))
            ++m_placed;
    if (error.empty() && !bundle && m_placed == m_files.size())
        Finish();
    return bundle || !error.empty();
}

bool BundleUnpacking::Read()
{
    std::string_view rest = m_bytes;
    if (!rest.starts_with(HEADER))
        return Fail("it is no bundle");
    for (rest.remove_prefix(HEADER.size()); !rest.empty();)
    {
        if (m_files.size() == ContentBundle::MOST_FILES)
            return Fail(fmt::format("it holds more than {} files", ContentBundle::MOST_FILES));
        const std::optional<PackedFile> file = TakeFile(rest);
        if (!file)
            return Fail(fmt::format("the entry after its {} files is damaged", m_files.size()));
        m_files.push_back(
            {file->path, static_cast<std::size_t>(file->content.data() - m_bytes.data()), file->content.size()});
    }
    Log::Info("Unpacking the {} files of {}", m_files.size(), m_folder.filename().native());
    return true;
}

// Whatever is not one of the bundle's files or their folders goes, links first of all: nothing is written through
// one, and a template could import a file that the bundle does not hold. What an earlier version left goes unsaid; a
// link, or an entry of the wrong kind where the bundle puts one of its own, is no leftover of the game's, and is told.
void BundleUnpacking::ClearTheWay() const
{
    std::set<fs::path> files;
    std::set<fs::path> folders;
    for (const File& file : m_files)
        for (fs::path folder = fs::path(file.path).parent_path(); !folder.empty(); folder = folder.parent_path())
            folders.insert(folder);
    for (const File& file : m_files)
        files.insert(file.path);
    const auto takeOut = [this](const fs::path& entry, const fs::file_status& status)
    {
        Log::Warning("The unpacked {} was {}, which is taken out",
                     (entry.empty() ? m_folder.filename() : m_folder.filename() / entry).generic_string(),
                     fs::is_symlink(status) ? "a link" : "of another kind");
    };

    std::error_code failed;
    if (const fs::file_status status = fs::symlink_status(m_folder, failed);
        fs::exists(status) && !fs::is_directory(status))
    {
        takeOut({}, status);
        fs::remove(m_folder, failed);
    }
    std::vector<fs::path> strays;
    for (fs::recursive_directory_iterator entry(m_folder, failed), end; !failed && entry != end;
         entry.increment(failed))
    {
        const fs::path path = entry->path().lexically_relative(m_folder);
        const fs::file_status status = entry->symlink_status(failed);
        if ((fs::is_regular_file(status) && files.contains(path)) ||
            (fs::is_directory(status) && folders.contains(path)))
            continue;
        if (fs::is_symlink(status) || files.contains(path) || folders.contains(path) ||
            !(fs::is_regular_file(status) || fs::is_directory(status)))
            takeOut(path, status);
        strays.push_back(entry->path());
        entry.disable_recursion_pending();
    }
    for (const fs::path& stray : strays)
        fs::remove_all(stray, failed);
}

bool BundleUnpacking::Place(const File& file)
{
    // A new file, never an old one written over, and through no folder that has become a link since the way was
    // cleared: either could lead to another file.
    const std::string_view content = std::string_view(m_bytes).substr(file.offset, file.size);
    const fs::path below = m_below / file.path;
    if (ReadOwnFile(m_within, below) == content)
        return true;
    if (const std::error_code failed = WriteNewFile(m_within, below, content))
    {
        noRoom = IsOutOfRoom(failed);
        return Fail(fmt::format("{}: {}", file.path, failed.message()));
    }
    ++m_written;
    return true;
}

void BundleUnpacking::Finish()
{
    bundle = std::make_shared<ContentBundle>();
    for (const File& file : m_files)
    {
        bundle->assetPaths.push_back(file.path);
        bundle->m_assets.push_back(Asset::FromFile(m_folder / file.path));
    }
    Log::Info("Unpacked {}: {} of its {} files written", m_folder.filename().native(), m_written, m_files.size());
    m_bytes.clear();
}

// A half-written folder would only fill the disk, which may be why it failed.
bool BundleUnpacking::Fail(const std::string& reason)
{
    error = fmt::format("The bundle could not be unpacked: {}.", reason);
    // Through a folder on the way that has become a link, the deletion would leave the data folder: the link goes
    // instead.
    std::error_code absent;
    fs::path way = m_within;
    for (const fs::path& part : m_below)
    {
        way /= part;
        if (fs::is_symlink(fs::symlink_status(way, absent)))
            break;
    }
    fs::remove_all(way, absent);
    return false;
}
}
