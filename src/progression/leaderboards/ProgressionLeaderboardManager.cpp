/*
 * Runs the progression leaderboard for the main game and for events, which differ in board name,
 * rewards and wording. PreInitialize loads the config of the current mode, and Initialize then
 * starts the shared following. Levels are submitted only while the board is enabled and unlocked.
 * Scores are created by type name, and one that ranks by time gets its event schedule before it is
 * packed or unpacked.
 */
#include "progression/leaderboards/ProgressionLeaderboardManager.h"

#include "liveops/events/ModeConfig.h"
#include "politics/candidate/CandidateManager.h"
#include "progression/leaderboards/LeaderboardScores.h"
#include "session/leaderboards/LeaderboardManager.h"
#include "session/user/UserManager.h"
#include "ui/dialogs/DialogHelper.h"

#include <limits>

namespace landslide
{
namespace
{
const UserEventScheduleConfig* ScheduleInPlay()
{
    // Null outside an event, and the callers then fall back on the main game's values.
    return GameManager::InEvent() ? UserEventManager::instance().activatedSchedule : nullptr;
}

// An event has its own wording of each.
void DisplayRefusal(const std::string& key, const Replacements& replacements = {})
{
    // In an event, ProgressionLeaderboardLocked becomes EventProgressionLeaderboardLocked, so each
    // key needs a text in both forms.
    const std::string message = LocalizationManager::instance().GetPrefixedText(
        GameManager::InEvent() ? "Event" + key : key, "AlertMessage_", replacements);
    DialogHelper::DisplayFancyAlert(NarratorState::idle, message);
}
}

// PreInitialize passes this to LoadModeConfig as the way to get an event's own config.
std::shared_ptr<ProgressionLeaderboardConfig> UserEventTemplateConfig::GetProgressionLeaderboardConfig() const
{
    return GetOptionalConfig<ProgressionLeaderboardConfig>(progressionLeaderboard);
}

Task ProgressionLeaderboardManager::PreInitialize()
{
    isWaitingForLatestPosition = false;
    config = LoadModeConfig("progression_leaderboard", &UserEventTemplateConfig::GetProgressionLeaderboardConfig);
    co_await NextFrame();
    co_await NextFrame();
}

Task ProgressionLeaderboardManager::Initialize()
{
    // Keeps a second call from registering the callbacks twice.
    if (WarnIfInitialized())
        co_return;
    StartFollowing();
    initialized = true;
    co_await NextFrame();
}

bool ProgressionLeaderboardManager::IsUnlocked() const
{
    // Reaching the minimum is enough: with 10 required, level 10 unlocks the board. Cheaters are
    // kept out at any level.
    return config && CandidateManager::GetAlltimeMaxCandidateLevel() >= config->minLevelRequired &&
           !UserManager::instance().IsCheater();
}

std::string ProgressionLeaderboardManager::GetLeaderboardName() const
{
    // The config is required even in an event, although the schedule's name then replaces the one
    // it holds.
    if (!config)
        return "";
    const Schedule* schedule = ScheduleInPlay();
    return schedule ? schedule->GetProgressionLeaderboardName() : config->leaderboardName;
}

int ProgressionLeaderboardManager::GetMinLevelRequired() const
{
    // Without a config the highest int stands in, so that no ordinary level meets the requirement.
    return config ? config->minLevelRequired : std::numeric_limits<int>::max();
}

const std::vector<Rewards>* ProgressionLeaderboardManager::GetRewardGroup() const
{
    const Schedule* schedule = ScheduleInPlay();
    // Rewards come from the schedule alone, so the main game has none.
    return schedule ? schedule->GetProgressionLeaderboardRewardGroup() : nullptr;
}

void ProgressionLeaderboardManager::DisplayCheaterDialog() const
{
    DisplayRefusal("ProgressionLeaderboardCheater");
}

void ProgressionLeaderboardManager::DisplayFeatureLockedDialog() const
{
    DisplayRefusal("ProgressionLeaderboardLocked", {{"level", std::to_string(GetMinLevelRequired())}});
}

void ProgressionLeaderboardManager::UpdateProgressionLeaderboard(int newProgressLevel)
{
    if (IsEnabledAndUnlocked())
        Submit(EncryptScore(newProgressLevel));
}

LeaderboardScore ProgressionLeaderboardManager::CreateLeaderboardScore(const Schedule* scheduleConfig) const
{
    // A schedule passed in decides the type, which lets a caller handle scores of an event other
    // than the current one. Otherwise the loaded config decides, and with neither the score is
    // null.
    const std::string type = scheduleConfig ? scheduleConfig->GetProgressionLeaderboardScoreType()
                             : config       ? config->scoreType
                                            : "";
    LeaderboardScore score = type.empty() ? nullptr : LeaderboardManager::CreateLeaderboardScore(type);
    if (auto* timed = dynamic_cast<EventProgressionLeaderboardScore*>(score.get()))
    {
        // Set before packing, because Encrypt measures time from the start of this schedule. Other
        // score types skip this step.
        timed->scheduleConfig = scheduleConfig ? scheduleConfig : ScheduleInPlay();
        if (!timed->scheduleConfig)
            Log::Warning("Unable to populate event schedule for EventProgressionLeaderboardScore.");
    }
    return score;
}

LeaderboardScore ProgressionLeaderboardManager::EncryptScore(int newProgressLevel, const Schedule* scheduleConfig) const
{
    // The level is the one value passed; an event score works out its time part in Encrypt.
    return Packed(CreateLeaderboardScore(scheduleConfig), {newProgressLevel});
}

LeaderboardScore ProgressionLeaderboardManager::DecryptScore(int encryptedScore, const Schedule* scheduleConfig) const
{
    return Unpacked(CreateLeaderboardScore(scheduleConfig), encryptedScore);
}
}

namespace landslide
{
LeaderboardScore ProgressionLeaderboardManager::SavedScore() const
{
    const int level = CandidateManager::GetLifetimeMaxCandidateLevel();
    // Uses no explicit schedule, just as a live submission does, so both pack the level in the
    // same way.
    return level > 0 ? EncryptScore(level) : nullptr;
}
}
