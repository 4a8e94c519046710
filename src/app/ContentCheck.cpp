#include "app/ContentCheck.h"
#include "app/ContentCheckFiles.h"
#include "app/ContentCheckFloors.h"

#include "app/Game.h"
#include "core/config/ConfigManager.h"
#include "core/downloads/DownloadManager.h"
#include "core/lifecycle/GameManager.h"
#include "core/localization/LocalizationManager.h"
#include "engine/Engine.h"
#include "engine/base/Signal.h"
#include "engine/json/Json.h"
#include "engine/quick/Stage.h"
#include "engine/storage/Files.h"
#include "engine/storage/TemporaryFolder.h"
#include "liveops/events/UserEventsConfig.h"
#include "liveops/news/GameNewsManager.h"
#include "progression/upgrades/UpgradeManager.h"
#include "progression/upgrades/UpgradesConfig.h"

#include <fstream>

namespace landslide
{
namespace
{
// Monday 5 January 2026.
constexpr double START_DATE = 1767571200;
constexpr double FRAME_SECONDS = 1.0 / 60;
constexpr int PATIENCE_FRAMES = 10'000;
constexpr std::string_view ENVIRONMENT = "data/config/environment.json";

class ErrorLog : public Trackable
{
public:
    ErrorLog()
    {
        Log::MessageLogged().Add(this,
                                 [this](const LogEntry& entry)
                                 {
                                     if (entry.type != LogType::Log && entry.type != LogType::Warning)
                                         errors.push_back(entry.message);
                                 });
    }

    std::vector<std::string> errors;
};

// Content that a server offered would hide the version's, and the errors found would go to the error log's address:
// settings laid over the built-in ones turn both off. The game reads its settings from its install alone.
std::filesystem::path Offline(const std::filesystem::path& scratch)
{
    Json settings = ParseJson(Asset::FromFile(Assets::ShippedRoot() / ENVIRONMENT).Read());
    settings.as_object()["EnableAssetBundles"] = false;
    settings.as_object().erase("loggly");
    const std::filesystem::path offline = scratch / "offline";
    std::filesystem::create_directories((offline / ENVIRONMENT).parent_path());
    std::ofstream(offline / ENVIRONMENT) << FormatJson(settings);
    return offline;
}

// The version stays given for the one game that judges it.
class GivenVersion
{
public:
    GivenVersion(const std::filesystem::path& source, const std::filesystem::path& unpacked)
        : files(ContentCheckFiles::LayOut(source, unpacked))
    {
    }
    GivenVersion(const GivenVersion&) = delete;
    ~GivenVersion() { DownloadManager::givenVersion.clear(); }

    const std::vector<ContentCheckFiles::VersionFile> files;
};

// A file that the boot could not read would be refused again, and said twice.
bool WasRead(std::string_view file)
{
    return std::ranges::count(ConfigManager::instance().FilesRead(), file) > 0;
}

void ReadUpgradeLists(const std::shared_ptr<UpgradesConfig>& upgrades)
{
    for (const std::string& list : upgrades ? upgrades->upgrades : std::vector<std::string>())
        if (!WasRead("config/upgrades/" + list))
            UpgradeManager::ReadList(list);
}

// An event world's files are read only on entering it, which the boot does not.
void ReadEventWorlds()
{
    const auto events = ConfigManager::GetConfig<UserEventsConfig>("config", "user_events", true);
    const auto readAll = [](const UserEventTemplateConfig& world, auto... getters) { ((world.*getters)(), ...); };
    using World = UserEventTemplateConfig;
    for (const World& world : events ? events->templates : std::vector<World>())
    {
        readAll(world, &World::GetResourcesConfig, &World::GetInvestmentsConfig, &World::GetEndorsementsConfig,
                &World::GetCandidatesConfig, &World::GetAdsConfig, &World::GetShopConfig, &World::GetIapConfig,
                &World::GetScalableBoxesConfig, &World::GetContractShopConfig, &World::GetTrophiesConfig,
                &World::GetInvestmentSpeedBoostConfig, &World::GetItemsConfig, &World::GetCraftingConfig,
                &World::GetGamblingConfig, &World::GetEnchantmentConfig, &World::GetPoliticianConfig,
                &World::GetGachaBoxesConfig, &World::GetProgressionLeaderboardConfig);
        ReadUpgradeLists(world.GetUpgradesConfig());
    }
}

// A template is compiled only when a view is first made of it, which a boot does for few of them.
void CompileTemplates(const std::vector<ContentCheckFiles::VersionFile>& files)
{
    for (const ContentCheckFiles::VersionFile& file : files)
        if (Asset::FromFile(file.file).kind == AssetKind::Template)
            for (const QQmlError& error : Stage::Current().Compile(file.file).errors())
                Log::Error("The view template {} cannot be read: line {}: {}", file.name, error.line(),
                           error.description().toStdString());
}

// An article without its title showed its key, and one without its text an empty row.
void CheckNewsTexts()
{
    const auto news = ConfigManager::GetConfig<GameNewsConfig>("config", "game_news", true);
    for (const std::string& article : news ? news->articles : std::vector<std::string>())
        for (const char* prefix : {"GameNewsTitle_", "GameNewsDesc_"})
            if (!LocalizationManager::instance().HasText(prefix + article))
                Log::Error("The article {} of the news has no text {}{}.", Log::Cut(article), prefix,
                           Log::Cut(article));
}

// Each file that the loaders take, also those that only some play opens, and each that a variant puts in the place of
// one of them; then the files that no loader reads as a record, and last whatever nothing took.
void ReadEveryFile(const std::vector<ContentCheckFiles::VersionFile>& files)
{
    for (const auto& [name, file] : Registry<ConfigFile>::All())
        if (!WasRead(name))
            file.read(file.directory, file.key);
    ReadUpgradeLists(ConfigManager::GetConfig<UpgradesConfig>("config", "upgrades", true));
    ReadEventWorlds();
    const std::map<std::string, std::string> variantTables = ContentCheckFiles::ReadVariants();
    ContentCheckFiles::CheckTables(files, variantTables);
    CompileTemplates(files);
    ContentCheckFiles::CheckPicturesAndSounds(files);
    ContentCheckFiles::RefuseUntaken(files, variantTables);
    CheckNewsTexts();
    ContentCheckFloors::CheckNames();
}

// A file that several loaders read is refused by each.
std::vector<std::string> EachOnce(const std::vector<std::string>& errors)
{
    std::vector<std::string> once;
    for (const std::string& error : errors)
        if (std::ranges::count(once, error) == 0)
            once.push_back(error);
    return once;
}
}

std::vector<std::string> CheckContent(const std::filesystem::path& folder)
{
    const TemporaryFolder scratch;
    ErrorLog log;
    const GivenVersion version(folder, scratch.path() / "version");
    ContentCheckFiles::RefuseTwoOfOneName(version.files);
    Engine engine({.dataFolder = scratch.path(),
                   .contentOverlays = {Offline(scratch.path())},
                   .manualClockStart = START_DATE,
                   .seed = 1});
    Game game;
    game.Start();
    // A boot that has failed never becomes ready.
    const std::size_t before = log.errors.size();
    for (int frame = 0; !GameManager::IsReady() && log.errors.size() == before && frame < PATIENCE_FRAMES; ++frame)
        engine.Step(FRAME_SECONDS);
    if (log.errors.size() == before && !GameManager::IsReady())
        log.errors.push_back("The game does not become ready on this content.");
    ReadEveryFile(version.files);
    // Last, as it plays the new campaign on.
    if (GameManager::IsReady())
        ContentCheckFloors::CheckOpening();
    Engine::Quit();
    while (!engine.HasQuit())
        engine.Step(FRAME_SECONDS);
    return EachOnce(log.errors);
}
}

namespace landslide
{
std::vector<std::string> PackContent(const std::filesystem::path& source, const std::filesystem::path& into)
{
    ErrorLog log;
    std::vector<std::pair<std::string, std::string>> bundles;
    for (const auto& entry : std::filesystem::directory_iterator(source))
    {
        const std::string name = entry.path().filename().string();
        if (!std::filesystem::is_directory(entry.symlink_status()))
            Log::Error("The file {} lies beside the folders of the version: each folder is a bundle.", name);
        else if (!IsSafeContentName(name))
            Log::Error("The folder {} has a name that a bundle cannot carry.", name);
        else
            bundles.emplace_back(name, ContentCheckFiles::PackFolder(entry.path(), source));
    }
    if (!log.errors.empty())
        return EachOnce(log.errors);
    std::filesystem::create_directories(into);
    for (const auto& [name, bytes] : bundles)
        if (const std::error_code failed = WriteFileAtomically(into / name, bytes))
            return {fmt::format("The bundle {} cannot be written: {}", name, failed.message())};
    return {};
}
}
