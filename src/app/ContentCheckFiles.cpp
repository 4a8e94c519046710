#include "app/ContentCheckFiles.h"

#include "core/config/ConfigManager.h"
#include "core/text/Csv.h"
#include "engine/audio/Audio.h"
#include "engine/base/Strings.h"
#include "engine/quick/Pictures.h"
#include "liveops/experiments/ExperimentsConfig.h"

#include <fmt/ranges.h>

#include <set>

namespace landslide
{
namespace
{
namespace fs = std::filesystem;

constexpr std::string_view TEXTS = "localization";
constexpr std::string_view SPRITES = "sprites";
constexpr std::size_t NAMES_SHOWN = 5;

// A bundle's index takes these by their stems; any other file it leaves out.
const std::set<std::string, std::less<>> TEXT_EXTENSIONS{".json", ".csv"};
const std::set<std::string, std::less<>> INDEXED_EXTENSIONS{".svg", ".png", ".jpg", ".tga", ".qml", ".ogg", ".mp3"};

std::string StemOf(const fs::path& file)
{
    return Strings::ToLower(file.stem().string());
}

std::string ExtensionOf(const fs::path& file)
{
    return Strings::ToLower(file.extension().string());
}

std::vector<fs::path> FilesOf(const fs::path& folder)
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    std::ranges::sort(files);
    return files;
}

std::string Named(const fs::path& file, const fs::path& folder)
{
    return fs::relative(file, folder).generic_string();
}

// "a, b and 3 more": enough to find the rest.
std::string Some(const std::vector<std::string>& names)
{
    const std::size_t shown = std::min(names.size(), NAMES_SHOWN);
    const std::string first = fmt::format("{}", fmt::join(names.begin(), names.begin() + shown, ", "));
    return names.size() > shown ? fmt::format("{} and {} more", first, names.size() - shown) : first;
}

std::string TableOf(std::string_view replaced)
{
    const std::string stem = Strings::ToLower(replaced);
    return stem == TEXTS || stem == SPRITES ? stem : "";
}

void ReadVariant(const ExperimentConfig& experiment, const ExperimentVariantConfig& variant,
                 const std::string& replaced, const std::string& replacement,
                 std::map<std::string, std::string>& tables)
{
    const std::string file = replacement.substr(replacement.rfind('/') + 1);
    if (const std::string table = TableOf(replaced); !table.empty())
        tables[Strings::ToLower(file)] = table;
    else if (ConfigManager::instance().ReadInPlaceOf(replaced, file))
        return;
    else if (const Asset original = Assets::Find(replaced); original && original.kind != AssetKind::Text)
    {
        if (!Assets::Find(file, original.kind))
            Log::Error("The variant {} of the experiment {} puts {} in place of {}, which the version does not hold.",
                       variant.name, experiment.name, file, replaced);
    }
    else
        Log::Error("The variant {} of the experiment {} replaces {}, which the game never loads.", variant.name,
                   experiment.name, replaced);
}

std::set<std::string> KeysOf(const std::vector<CsvRow>& rows, std::size_t first)
{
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
    std::ranges::set_difference(needed, keys, std::back_inserter(lacking));
    if (!lacking.empty())
        Log::Error("The {} table {} lacks {} of the game's {} keys, such as {}.", kind, name, lacking.size(),
                   needed.size(), Some(lacking));
}

std::vector<CsvRow> BuiltInRows(std::string_view table)
{
    return ReadCsv(Asset::FromFile(Assets::ShippedRoot() / "data/tables" / fmt::format("{}.csv", table)).Read());
}

void CheckTextTable(const std::string& name, std::string_view text)
{
    const std::vector<CsvRow> rows = ReadCsv(text);
    if (rows.empty() || rows.front().size() < 2)
        return Log::Error("The text table {} cannot be read: its first row must head the keys and name a language.",
                          name);
    RefuseLacking(name, "text", KeysOf(rows, 1), KeysOf(BuiltInRows("Localization"), 1));
}

void CheckSpriteTable(const std::string& name, std::string_view text)
{
    const std::vector<CsvRow> rows = ReadCsv(text);
    std::vector<std::string> malformed;
    std::vector<std::string> pictureless;
    for (const CsvRow& row : rows)
        if (row.size() != 2)
            malformed.push_back(row.front());
        else if (!Assets::Find(row[1], AssetKind::Sprite))
            pictureless.push_back(row[1]);
    if (rows.empty() || rows.front().size() != 2)
        return Log::Error("The sprite table {} cannot be read: each row must hold a key and a picture's name.", name);
    if (!malformed.empty())
        Log::Error("The sprite table {} has rows that do not hold a key and a picture's name: {}.", name,
                   Some(malformed));
    if (!pictureless.empty())
        Log::Error("The sprite table {} names pictures that neither the version nor the game holds: {}.", name,
                   Some(pictureless));
    RefuseLacking(name, "sprite", KeysOf(rows, 0), KeysOf(BuiltInRows("Sprites"), 0));
}
}

std::map<std::string, std::string> ContentFiles::ReadVariants()
{
    std::map<std::string, std::string> tables;
    const auto config = ConfigManager::GetConfig<ExperimentsConfig>("config", "experiments", true);
    for (const ExperimentConfig& experiment : config ? config->experiments : std::vector<ExperimentConfig>())
        for (const ExperimentVariantConfig& variant : experiment.variants)
            for (const auto& [replaced, replacement] : variant.replacementAssetPaths)
                ReadVariant(experiment, variant, replaced, replacement, tables);
    return tables;
}

void ContentFiles::CheckTables(const fs::path& folder, const std::map<std::string, std::string>& variantTables)
{
    std::set<std::string> found;
    for (const fs::path& file : FilesOf(folder))
    {
        const std::string stem = StemOf(file);
        const std::string table = variantTables.contains(stem) ? variantTables.at(stem) : TableOf(stem);
        if (table.empty() || !TEXT_EXTENSIONS.contains(ExtensionOf(file)))
            continue;
        found.insert(stem);
        const std::string text = Asset::FromFile(file).Read();
        table == TEXTS ? CheckTextTable(Named(file, folder), text) : CheckSpriteTable(Named(file, folder), text);
    }
    for (const auto& [stem, table] : variantTables)
        if (!found.contains(stem))
            Log::Error("A variant puts {} in place of the {} table, and the version does not hold it.", stem, table);
}

void ContentFiles::CheckPicturesAndSounds(const fs::path& folder)
{
    for (const fs::path& file : FilesOf(folder))
    {
        const Asset asset = Asset::FromFile(file);
        if (!INDEXED_EXTENSIONS.contains(ExtensionOf(file)))
            continue;
        if (asset.kind == AssetKind::Sprite)
            if (const std::string why = Pictures::WhyUnreadable(asset.file); !why.empty())
                Log::Error("The picture {} cannot be read: {}.", Named(file, folder), why);
        if (asset.kind == AssetKind::Sound)
            if (const std::string why = Mixer::WhyUndecodable(asset); !why.empty())
                Log::Error("The sound {} cannot be decoded: {}.", Named(file, folder), why);
    }
}

void ContentFiles::RefuseUntaken(const fs::path& folder, const std::map<std::string, std::string>& variantTables)
{
    std::set<std::string> taken{"environment", std::string(TEXTS), std::string(SPRITES), "puppet_rig", "puppet_skins"};
    for (const std::string& read : ConfigManager::instance().FilesRead())
        taken.insert(Strings::ToLower(read.substr(read.rfind('/') + 1)));
    for (const auto& [stem, table] : variantTables)
        taken.insert(stem);
    for (const fs::path& file : FilesOf(folder))
        if (const std::string extension = ExtensionOf(file); TEXT_EXTENSIONS.contains(extension))
        {
            if (!taken.contains(StemOf(file)))
                Log::Error("The file {} is read by nothing in the game: no loader takes its name.",
                           Named(file, folder));
        }
        else if (!INDEXED_EXTENSIONS.contains(extension))
            Log::Error("The file {} is of a kind that the game does not read.", Named(file, folder));
}
}
