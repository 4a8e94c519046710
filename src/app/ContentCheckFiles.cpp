/*
 * Packs the folders of a version into bundles, unpacks them with the game's own code and logs an
 * error for what it refuses, going on with the rest. LayOut has to run first, since the list that
 * it gives and the bundles that it puts in DownloadManager::givenVersion are what the other checks
 * work on. ReadVariants then gives the map from stems to tables that CheckTables and RefuseUntaken
 * need. RefuseUntaken belongs after the loaders, because it compares the files with what
 * ConfigManager has read by then.
 */
#include "app/ContentCheckFiles.h"

#include "core/assets/AssetBundleManager.h"
#include "core/config/ConfigManager.h"
#include "core/downloads/DownloadManager.h"
#include "core/text/Csv.h"
#include "engine/animation/PuppetRig.h"
#include "engine/audio/Audio.h"
#include "engine/base/Strings.h"
#include "engine/quick/Pictures.h"
#include "liveops/experiments/ExperimentsConfig.h"

#include <fmt/ranges.h>

#include <fstream>
#include <limits>
#include <set>

namespace landslide
{
namespace
{
namespace fs = std::filesystem;

// Kept in lower case: TableOf lowers a name before it compares it with these, so a capital here
// would match nothing.
constexpr std::string_view TEXTS = "localization";
constexpr std::string_view SPRITES = "sprites";
constexpr std::size_t NAMES_SHOWN = 5;

// The game finds these among its own files only, whatever a version holds: its settings before any content is
// loaded, the puppets' rig, the music and the sound of a spell at work.
const std::set<std::string, std::less<>> BUILT_IN_TEXTS{"environment", "puppet_rig", "puppet_skins"};
const std::set<std::string, std::less<>> BUILT_IN_FILES{"music_city",   "music_country", "music_idle_1",
                                                        "music_idle_2", "sfx_money_fly", "application_icon"};

// Those and the puppets' parts, which the puppets draw from the install whatever their skins name.
bool IsBuiltInOnly(const AssetBundleManager::IndexEntry& entry)
{
    // Texts are judged by their own list alone: a text with the stem music_city is not taken for
    // the music, and a sound called environment is not matched with the settings.
    if (entry.text)
        return BUILT_IN_TEXTS.contains(entry.stem);
    if (BUILT_IN_FILES.contains(entry.stem))
        return true;
    // A skin may name its sprite with capitals, so each name is lowered before it is compared with
    // the stem.
    for (const auto& [name, skin] : PuppetRig::Shared().skins)
        for (const auto& [slot, sprite] : skin)
            if (Strings::ToLower(sprite) == entry.stem)
                return true;
    return false;
}

std::string Named(const fs::path& file, const fs::path& folder)
{
    // Works on the text of the paths without following links, and gives forward slashes on every
    // platform, which BundleFilesOf needs to split the path: v/ui/a.png in v gives ui/a.png.
    return file.lexically_relative(folder).generic_string();
}

std::vector<fs::path> EntriesOf(const fs::path& folder)
{
    std::vector<fs::path> entries;
    for (const auto& entry : fs::directory_iterator(folder))
        entries.push_back(entry.path());
    // A directory is listed in no set order, so the sort keeps the bundles and the errors in the
    // same order on every run.
    std::ranges::sort(entries);
    return entries;
}

// The regular files of a bundle's folder, by their paths in it. Anything else is refused by name, and never opened:
// a pipe would stop the check, and a link would ship whatever it points at.
std::vector<std::string> BundleFilesOf(const fs::path& folder, const fs::path& source)
{
    std::vector<std::string> files;
    // The status is that of the entry itself, not of what a link points at. A link is thus neither
    // a folder nor a regular file, and the iterator does not go into a linked folder either.
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (const fs::file_status status = entry.symlink_status(); fs::is_directory(status))
            continue;
        else if (const std::string path = Named(entry.path(), folder); !fs::is_regular_file(status))
            Log::Error("The file {} is no regular file: only those are shipped.", Named(entry.path(), source));
        else if (!std::ranges::all_of(Strings::Split(path, '/'), IsSafeContentName))
            Log::Error("The file {} has a name that a bundle cannot carry: only letters, digits and _-.@ are taken.",
                       Named(entry.path(), source));
        else
            files.push_back(path);
    std::ranges::sort(files);
    return files;
}

// As a downloaded bundle is written, and the game unpacks it.
std::string Packed(const fs::path& folder, const std::vector<std::string>& paths)
{
    std::vector<std::pair<std::string, std::string>> files;
    for (const std::string& path : paths)
    {
        // Binary mode, or Windows would change the line endings and end a file early at some
        // bytes.
        std::ifstream stream(folder / path, std::ios::binary);
        files.emplace_back(path, std::string{std::istreambuf_iterator<char>(stream), {}});
    }
    return ContentBundle::Pack(files);
}

std::shared_ptr<ContentBundle> Unpacked(const std::string& name, std::string bytes, const fs::path& folder)
{
    BundleUnpacking unpacking(std::move(bytes), folder);
    // The limit is infinite and the loop has no body: Continue does the work, and is called again
    // until it says that it is done.
    while (!unpacking.Continue(std::numeric_limits<double>::infinity()))
        ;
    if (!unpacking.error.empty())
        Log::Error("The folder {} cannot be a bundle: {}", name, unpacking.error);
    // LayOut tests this pointer: with a null one, no file of the folder comes into its list.
    return unpacking.bundle;
}

// "a, b and 3 more": enough to find the rest. Each name is the version's, and may be of any length.
std::string Some(const std::vector<std::string>& names)
{
    // With seven names, five are joined and the text ends in "and 2 more"; with five or fewer
    // there is no such end. Callers ask only when there is a name to show.
    const std::size_t shown = std::min(names.size(), NAMES_SHOWN);
    std::vector<std::string> cut;
    for (std::size_t name = 0; name < shown; ++name)
        cut.push_back(Log::Cut(names[name]));
    const std::string first = fmt::format("{}", fmt::join(cut, ", "));
    return names.size() > shown ? fmt::format("{} and {} more", first, names.size() - shown) : first;
}

std::string TableOf(std::string_view replaced)
{
    // Gives the name in lower case, which callers compare with TEXTS, or an empty text for what is
    // no table.
    const std::string stem = Strings::ToLower(replaced);
    return stem == TEXTS || stem == SPRITES ? stem : "";
}

void ReadVariant(const ExperimentConfig& experiment, const ExperimentVariantConfig& variant,
                 const std::string& replaced, const std::string& replacement,
                 std::map<std::string, std::string>& tables)
{
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept:
    // ui/shop_b gives shop_b, and shop_b stays as it is.
    const std::string file = replacement.substr(replacement.rfind('/') + 1);
    // The order of the cases matters. A table is no record, so it is only noted here for
    // CheckTables; then a record is tried; and only what no config takes is looked up as a picture
    // or a sound.
    if (const std::string table = TableOf(replaced); !table.empty())
        tables[Strings::ToLower(file)] = table;
    else if (ConfigManager::instance().ReadInPlaceOf(replaced, file))
        return;
    else if (const Asset original = Assets::Find(replaced); original && original.kind != AssetKind::Text)
    {
        // Asked for as the kind of the original, since the replacement's name alone does not tell
        // a picture from a sound.
        if (!AssetBundleManager::Load(file, original.kind))
            Log::Error("The variant {} of the experiment {} puts {} in place of {}, which the version does not hold.",
                       Log::Cut(variant.name), Log::Cut(experiment.name), Log::Cut(file), Log::Cut(replaced));
    }
    else
        Log::Error("The variant {} of the experiment {} replaces {}, which the game never loads.",
                   Log::Cut(variant.name), Log::Cut(experiment.name), Log::Cut(replaced));
}

std::set<std::string> KeysOf(const std::vector<CsvRow>& rows, std::size_t first)
{
    // A row counts only with a key and a second cell, so a key that stands alone is reported as
    // lacking. The first row to read is 1 where a heading comes before the keys, and 0 where none
    // does.
    std::set<std::string> keys;
    for (std::size_t row = first; row < rows.size(); ++row)
        if (rows[row].size() >= 2 && !rows[row][0].empty())
            keys.insert(rows[row][0]);
    return keys;
}

// Whatever the game shows by a key of the built-in table, it looks up in the table that replaces it.
void RefuseLacking(const std::string& name, std::string_view kind, const std::set<std::string>& keys,
                   const std::set<std::string>& needed)
{
    std::vector<std::string> lacking;
    // Needs both ranges sorted, which a std::set is. Needed a, b, c against a, c, d leaves b: the
    // extra d is no error.
    std::ranges::set_difference(needed, keys, std::back_inserter(lacking));
    if (!lacking.empty())
        Log::Error("The {} table {} lacks {} of the game's {} keys, such as {}.", kind, name, lacking.size(),
                   needed.size(), Some(lacking));
}

std::vector<CsvRow> BuiltInRows(std::string_view table)
{
    // Read by its path in the install and not by its name, which could lead to the version's own
    // table and compare it with itself.
    return ReadCsv(Asset::FromFile(Assets::ShippedRoot() / "data/tables" / fmt::format("{}.csv", table)).Read());
}

void CheckTextTable(const std::string& name, std::string_view text)
{
    const std::vector<CsvRow> rows = ReadCsv(text);
    if (rows.empty() || rows.front().size() < 2)
        return Log::Error("The text table {} cannot be read: its first row must head the keys and name a language.",
                          name);
    RefuseLacking(name, "text", KeysOf(rows, 1), KeysOf(BuiltInRows("Localization"), 1));
    // The later of two rows of one key is shown, and an empty text shows as nothing at all.
    std::set<std::string> keys;
    std::vector<std::string> repeated;
    std::vector<std::string> empty;
    for (std::size_t row = 1; row < rows.size(); ++row)
        if (rows[row].size() >= 2 && !rows[row][0].empty())
        {
            // Insert fails for each row after the first of its key, so a key on three rows is
            // listed twice.
            if (!keys.insert(rows[row][0]).second)
                repeated.push_back(rows[row][0]);
            // A text of nothing but white space counts as empty too.
            if (Strings::Trim(rows[row][1]).empty())
                empty.push_back(rows[row][0]);
        }
    if (!repeated.empty())
        Log::Error("The text table {} gives the keys {} more than once.", name, Some(repeated));
    if (!empty.empty())
        Log::Error("The text table {} leaves the texts of {} empty.", name, Some(empty));
}

void CheckSpriteTable(const std::string& name, std::string_view text)
{
    const std::vector<CsvRow> rows = ReadCsv(text);
    std::vector<std::string> malformed;
    std::vector<std::string> pictureless;
    for (const CsvRow& row : rows)
        if (row.size() != 2)
            malformed.push_back(row.front());
        else if (!AssetBundleManager::Load(row[1], AssetKind::Sprite))
            pictureless.push_back(row[1]);
    // When the first row already has the wrong shape, the file gets this one error, and the lists
    // gathered above are dropped.
    if (rows.empty() || rows.front().size() != 2)
        return Log::Error("The sprite table {} cannot be read: each row must hold a key and a picture's name.", name);
    if (!malformed.empty())
        Log::Error("The sprite table {} has rows that do not hold a key and a picture's name: {}.", name,
                   Some(malformed));
    if (!pictureless.empty())
        Log::Error("The sprite table {} names pictures that neither the version nor the game holds: {}.", name,
                   Some(pictureless));
    // A sprite table has no heading, so its keys are read from row 0, in both tables.
    RefuseLacking(name, "sprite", KeysOf(rows, 0), KeysOf(BuiltInRows("Sprites"), 0));
}
}

std::string ContentCheckFiles::PackFolder(const fs::path& folder, const fs::path& source)
{
    // The source serves only to name refused files in the errors. Those are left out, and the rest
    // is still packed.
    return Packed(folder, BundleFilesOf(folder, source));
}

std::vector<ContentCheckFiles::VersionFile> ContentCheckFiles::LayOut(const fs::path& source, const fs::path& unpacked)
{
    std::vector<VersionFile> files;
    for (const fs::path& entry : EntriesOf(source))
    {
        const std::string name = entry.filename().string();
        // The status of the link itself is asked for, so a link to a folder is refused here like a
        // loose file.
        if (!fs::is_directory(fs::symlink_status(entry)))
        {
            Log::Error("The file {} lies beside the folders of the version: each folder is a bundle, and nothing "
                       "else is shipped.",
                       name);
            continue;
        }
        if (!IsSafeContentName(name))
        {
            Log::Error("The folder {} has a name that a bundle cannot carry: only letters, digits and _-.@ are taken.",
                       name);
            continue;
        }
        // One list serves both to pack the bundle and to fill the result, so the result names just
        // what went into the bundle. The file a/b.png in the folder ui becomes ui/a/b.png, both as
        // its name and under the unpacked folder.
        const std::vector<std::string> paths = BundleFilesOf(entry, source);
        if (const auto bundle = Unpacked(name, Packed(entry, paths), unpacked / name))
        {
            // This adds to a list shared with the DownloadManager and does not clear it, so a
            // second call would leave the bundles of the first in place.
            DownloadManager::givenVersion.push_back({.name = name, .assetBundle = bundle});
            for (const std::string& path : paths)
                files.push_back({fmt::format("{}/{}", name, path), unpacked / name / path});
        }
    }
    return files;
}

void ContentCheckFiles::RefuseTwoOfOneName(const std::vector<VersionFile>& files)
{
    // Files are grouped by their whole index entry, so three files under one entry make one error
    // with three names. A file without an entry is passed over here, and RefuseUntaken names it.
    std::map<AssetBundleManager::IndexEntry, std::vector<std::string>> filed;
    for (const VersionFile& file : files)
        if (const auto entry = AssetBundleManager::IndexEntryOf(file.name))
            filed[*entry].push_back(file.name);
    for (const auto& [entry, names] : filed)
        if (names.size() > 1)
            Log::Error("The files {} are all found by the name {}, and the game plays only one of them.",
                       fmt::join(names, ", "), entry.stem);
}

std::map<std::string, std::string> ContentCheckFiles::ReadVariants()
{
    std::map<std::string, std::string> tables;
    const auto config = ConfigManager::GetConfig<ExperimentsConfig>("config", "experiments", true);
    // Without a config the loop runs over an empty list, and the map comes back empty.
    for (const ExperimentConfig& experiment : config ? config->experiments : std::vector<ExperimentConfig>())
        for (const ExperimentVariantConfig& variant : experiment.variants)
            for (const auto& [replaced, replacement] : variant.replacementAssetPaths)
                ReadVariant(experiment, variant, replaced, replacement, tables);
    return tables;
}

void ContentCheckFiles::CheckTables(const std::vector<VersionFile>& files,
                                    const std::map<std::string, std::string>& variantTables)
{
    std::set<std::string> found;
    for (const VersionFile& file : files)
    {
        const auto entry = AssetBundleManager::IndexEntryOf(file.name);
        if (!entry || !entry->text)
            continue;
        // What a variant says of a file goes before its own name: a file sprites_b that a variant
        // puts in place of sprites is checked as a sprite table, while localization needs no
        // variant to be known as a table.
        const std::string table =
            variantTables.contains(entry->stem) ? variantTables.at(entry->stem) : TableOf(entry->stem);
        if (table.empty())
            continue;
        // Noted only once the file is known to be a text and a table, so a picture with the same
        // stem does not hide a missing table from the loop below.
        found.insert(entry->stem);
        const std::string text = Asset::FromFile(file.file).Read();
        table == TEXTS ? CheckTextTable(file.name, text) : CheckSpriteTable(file.name, text);
    }
    for (const auto& [stem, table] : variantTables)
        if (!found.contains(stem))
            Log::Error("A variant puts {} in place of the {} table, and the version does not hold it.", Log::Cut(stem),
                       table);
}

void ContentCheckFiles::CheckPicturesAndSounds(const std::vector<VersionFile>& files)
{
    for (const VersionFile& file : files)
    {
        const Asset asset = Asset::FromFile(file.file);
        // RefuseUntaken already names these files, so they get no second error here. The test for
        // no entry has to come first, as the next one reads the entry.
        if (const auto entry = AssetBundleManager::IndexEntryOf(file.name); !entry || IsBuiltInOnly(*entry))
            continue;
        if (asset.kind == AssetKind::Sprite)
            if (const std::string why = Pictures::WhyUnreadable(asset.file); !why.empty())
                Log::Error("The picture {} cannot be read: {}.", file.name, why);
        if (asset.kind == AssetKind::Sound)
            if (const std::string why = Mixer::WhyUndecodable(asset); !why.empty())
                Log::Error("The sound {} cannot be decoded: {}.", file.name, why);
    }
}

void ContentCheckFiles::RefuseUntaken(const std::vector<VersionFile>& files,
                                      const std::map<std::string, std::string>& variantTables)
{
    std::set<std::string> taken{std::string(TEXTS), std::string(SPRITES)};
    // Holds only what has been read so far: a config that no loader has asked for yet would have
    // its file refused. Folders are cut off and capitals lowered to match the stems, so
    // config/Shop would be held as shop.
    for (const std::string& read : ConfigManager::instance().FilesRead())
        taken.insert(Strings::ToLower(read.substr(read.rfind('/') + 1)));
    // Tables of variants are checked as tables and not read as records, so they are added by hand.
    for (const auto& [stem, table] : variantTables)
        taken.insert(stem);
    // Only texts have to be taken by name. A picture or a sound that nothing uses is not refused,
    // since this list of names read tells nothing about those.
    for (const VersionFile& file : files)
        if (const auto entry = AssetBundleManager::IndexEntryOf(file.name); !entry)
            Log::Error("The file {} is of a kind that the game does not read.", file.name);
        else if (IsBuiltInOnly(*entry))
            Log::Error("The file {} is one that the game takes only from its own install, never from a version.",
                       file.name);
        else if (entry->text && !taken.contains(entry->stem))
            Log::Error("The file {} is read by nothing in the game: no loader takes its name.", file.name);
}
}
