#include "app/ContentCheck.h"

#include "app/Game.h"
#include "core/config/ConfigManager.h"
#include "core/lifecycle/GameManager.h"
#include "engine/Engine.h"
#include "engine/base/Signal.h"
#include "engine/json/Json.h"
#include "engine/storage/TemporaryFolder.h"
#include "liveops/events/UserEventsConfig.h"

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

// Content that a server offered would hide the folder's, and the errors found would go to the error log's address:
// a folder laid over the others turns both off.
std::filesystem::path Offline(const std::filesystem::path& scratch, const std::filesystem::path& folder)
{
    const std::filesystem::path own = folder / ENVIRONMENT;
    Json settings =
        ParseJson(Asset::FromFile(std::filesystem::exists(own) ? own : Assets::ShippedRoot() / ENVIRONMENT).Read());
    settings.as_object()["EnableAssetBundles"] = false;
    settings.as_object().erase("loggly");
    const std::filesystem::path offline = scratch / "offline";
    std::filesystem::create_directories((offline / ENVIRONMENT).parent_path());
    std::ofstream(offline / ENVIRONMENT) << FormatJson(settings);
    return offline;
}

// An event world's files are read only on entering it, which the boot does not.
void ReadEventWorlds()
{
    const auto events = ConfigManager::GetConfig<UserEventsConfig>("config", "user_events", true);
    const auto readAll = [](const UserEventTemplateConfig& world, auto... getters) { ((world.*getters)(), ...); };
    using World = UserEventTemplateConfig;
    for (const World& world : events ? events->templates : std::vector<World>())
        readAll(world, &World::GetResourcesConfig, &World::GetInvestmentsConfig, &World::GetUpgradesConfig,
                &World::GetEndorsementsConfig, &World::GetCandidatesConfig, &World::GetAdsConfig, &World::GetShopConfig,
                &World::GetIapConfig, &World::GetScalableBoxesConfig, &World::GetContractShopConfig,
                &World::GetTrophiesConfig, &World::GetInvestmentSpeedBoostConfig, &World::GetItemsConfig,
                &World::GetCraftingConfig, &World::GetGamblingConfig, &World::GetEnchantmentConfig,
                &World::GetPoliticianConfig, &World::GetGachaBoxesConfig, &World::GetProgressionLeaderboardConfig);
}
}

std::vector<std::string> CheckContent(const std::filesystem::path& folder)
{
    const TemporaryFolder scratch;
    const std::filesystem::path offline = Offline(scratch.path(), folder);
    ErrorLog log;
    Engine engine({.dataFolder = scratch.path(),
                   .contentOverlays = {folder, offline},
                   .manualClockStart = START_DATE,
                   .seed = 1});
    Game game;
    game.Start();
    // A boot that has failed never becomes ready.
    for (int frame = 0; !GameManager::IsReady() && log.errors.empty() && frame < PATIENCE_FRAMES; ++frame)
        engine.Step(FRAME_SECONDS);
    if (log.errors.empty() && !GameManager::IsReady())
        log.errors.push_back("The game does not become ready on this content.");
    ReadEventWorlds();
    Engine::Quit();
    while (!engine.HasQuit())
        engine.Step(FRAME_SECONDS);
    return log.errors;
}
}
