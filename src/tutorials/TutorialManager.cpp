/*
 * Starts, tracks and ends tutorials, and remembers in the user's flags which are done.
 * PreInitialize loads the records and indexes them by name; Initialize then tries a fixed list,
 * and features can ask for others by name. A request passes the manager's own prerequisites, the
 * record's prerequisites and the finished check before an object is created. Finishing sets the
 * flag and drops the lesson, while dropping alone lets it be triggered again.
 */
#include "tutorials/TutorialManager.h"

#include "core/config/ConfigManager.h"
#include "core/localization/LocalizationManager.h"
#include "rules/prerequisites/PrerequisiteHelper.h"
#include "session/user/UserManager.h"
#include "tutorials/BaseTutorial.h"
#include "tutorials/TutorialsConfig.h"
#include "ui/overlays/ToolTipManager.h"

namespace landslide
{
namespace
{
using namespace TutorialName;

// The others are started by their features.
constexpr std::array TRIED_AT_START{FTUE,
                                    ADS,
                                    SPELLS,
                                    POLITICIAN_UPDATE,
                                    POLITICIAN_SELECTION_PANEL,
                                    POLITICIAN_SELECTION_PANEL_CLOSE,
                                    POLITICIAN_SYSTEM_ACTIVE,
                                    POLITICIAN_SYSTEM_ACTIVE_BY_CLAIM,
                                    FREE_DAILY_ITEM,
                                    GUIDE_CONTRACT_SHOP,
                                    BUY_WITH_CONTRACTS};
}

Task TutorialManager::PreInitialize()
{
    // Running tutorials and the name index both point at records of the current config, so both
    // are cleared before it is fetched anew.
    DestroyAllActiveTutorials();
    tutorialConfigsByName.clear();
    config = ConfigManager::GetConfig<TutorialsConfig>("config", "tutorials");
    if (!config)
        co_await Halt();
    co_await NextFrame();
    for (const TutorialConfig& tutorial : config->tutorials)
        tutorialConfigsByName[tutorial.name] = &tutorial;
}

Task TutorialManager::Initialize()
{
    // Each name still passes the usual checks, so several lessons may start here, or none.
    for (const char* name : TRIED_AT_START)
        TryTriggerTutorial(name);
    initialized = true;
    co_return;
}

BaseTutorial* TutorialManager::TryTriggerTutorial(std::string_view name)
{
    if (!IsEnabled())
        return nullptr;
    const TutorialConfig* record = GetTutorialConfigByName(name);
    if (!record)
        Log::Warning("Missing tutorial config {}", name);
    if (!record || !PrerequisiteHelper::CheckPrerequisites(record->prereqs) || IsTutorialFinished(record))
        return nullptr;
    return CreateTutorial(*record);
}

BaseTutorial* TutorialManager::CreateTutorial(const TutorialConfig& record)
{
    const TutorialFactory* factory = Registry<TutorialFactory>::Find(record.typeName);
    if (!factory)
    {
        Log::Warning("Invalid tutorial type {}", record.typeName);
        return nullptr;
    }
    // The cast holds because RegisterTutorialTypes accepts only classes derived from BaseTutorial.
    // The new object sits under the manager's own.
    auto& tutorial = static_cast<BaseTutorial&>(Scene::Create(record.name, &object()).AddComponent(factory->create()));
    // Must come before the lesson's first frame, since its task reads the record.
    tutorial.Populate(&record);
    activeTutorials.emplace_back(&tutorial);
    return &tutorial;
}

void TutorialManager::FinishTutorial(BaseTutorial* tutorial)
{
    if (!tutorial)
        return;
    // The flag is written while the tutorial and its record can still be reached.
    SetTutorialFlag(*tutorial->config, true);
    DropTutorial(tutorial);
}

void TutorialManager::DropTutorial(BaseTutorial* tutorial)
{
    if (!tutorial)
        return;
    // Taken off the list first, so that the lesson no longer counts as active while it is being
    // destroyed.
    std::erase(activeTutorials, Ref<BaseTutorial>(tutorial));
    tutorial->DestroyTutorial();
}

void TutorialManager::SkipAllTutorials()
{
    DestroyAllActiveTutorials();
    SetSkipAllFlag(true);
}

void TutorialManager::DestroyAllActiveTutorials()
{
    // The list is emptied before the loop, so a lesson that drops itself while being destroyed
    // cannot disturb the iteration. References to lessons already gone are skipped.
    for (const auto& tutorial : std::exchange(activeTutorials, {}))
        if (tutorial)
            tutorial->DestroyTutorial();
}

const TutorialConfig* TutorialManager::GetTutorialConfigByName(std::string_view name) const
{
    const TutorialConfig* record = tutorialConfigsByName.ValueOr(name);
    if (!record)
        Log::Warning("Cannot find tutorial config by name {}.", name);
    return record;
}

bool TutorialManager::HasConfig() const
{
    if (!config)
        Log::Warning("Config is not set.");
    return config != nullptr;
}

const std::vector<TutorialConfig>* TutorialManager::GetTutorialConfigs() const
{
    return HasConfig() ? &config->tutorials : nullptr;
}

const Prerequisites* TutorialManager::GetPrereqs() const
{
    return HasConfig() ? &config->prereqs : nullptr;
}

void TutorialManager::ExplainHeldButton(const Widget& button)
{
    ToolTipManager::instance().ShowToolTip(button, Localize("ToolTip_HeldByLesson"));
}

bool TutorialManager::IsEnabled() const
{
    const Prerequisites* gate = GetPrereqs();
    // Without a config there is no gate, and tutorials count as enabled.
    return !gate || PrerequisiteHelper::CheckPrerequisites(*gate);
}

bool TutorialManager::IsTutorialFinished(const TutorialConfig* tutorial) const
{
    // With tutorials disabled every lesson counts as finished, even for a null record, which
    // otherwise gives false.
    if (!IsEnabled())
        return true;
    if (!tutorial)
    {
        Log::Warning("Tutorial config is null.");
        return false;
    }
    // A record with ignoreSkipAllFlag set still runs after the player skips all, until its own
    // flag is set.
    return (!tutorial->ignoreSkipAllFlag && GetSkipAllFlag()) || GetTutorialFlag(*tutorial);
}

bool TutorialManager::IsTutorialFinished(std::string_view name) const
{
    return IsTutorialFinished(GetTutorialConfigByName(name));
}

bool TutorialManager::IsTutorialActive(std::string_view name) const
{
    return std::ranges::any_of(activeTutorials, [&](const auto& one) { return one && one->config->name == name; });
}

int TutorialManager::GetInitializedTutorialCount() const
{
    // Leaves out lessons still waiting to begin, though IsTutorialActive counts those.
    return Saturate(std::ranges::count_if(activeTutorials, [](const auto& one) { return one && one->initialized; }));
}

bool TutorialManager::GetTutorialFlag(const TutorialConfig& tutorial) const
{
    // The flag is stored under the record's name and game mode, so renaming a record makes a
    // finished lesson count as new.
    return UserManager::instance().GetFlag(tutorial.name, tutorial.gameMode);
}

void TutorialManager::SetTutorialFlag(const TutorialConfig& tutorial, bool value)
{
    UserManager::instance().SetFlag(tutorial.name, value, tutorial.gameMode);
}

bool TutorialManager::GetSkipAllFlag() const
{
    // Kept in the default mode whatever mode a lesson belongs to, so one skip covers them all.
    return UserManager::instance().GetFlag(SKIP_ALL_FLAG, GameMode::Default);
}

void TutorialManager::SetSkipAllFlag(bool value)
{
    UserManager::instance().SetFlag(SKIP_ALL_FLAG, value, GameMode::Default);
}
}
