/*
 * Decides when an ascension can be made and carries it out. Ascend checks the conditions and
 * starts AscendInternal, which waits for PreRestart, queues the report, raises the ascension
 * count, resets resources and career in the user model, and saves. Once that save is done,
 * SubmitAndRestart offers the new level to the leaderboard, waits a limited time for the answer
 * and restarts into a new run. The m_ascending flag spans all of this and helps to turn away a
 * second start.
 */
#include "progression/ascension/AscensionManager.h"

#include "bot/BotController.h"
#include "core/config/SavedRanges.h"
#include "core/events/EventBus.h"
#include "core/time/TimeManager.h"
#include "economy/resources/ResourceManager.h"
#include "economy/stats/GameplayStat.h"
#include "economy/stats/StatConstants.h"
#include "engine/time/Time.h"
#include "liveops/ads/AdManager.h"
#include "liveops/events/ModeConfig.h"
#include "politics/candidate/CandidateManager.h"
#include "progression/leaderboards/AscensionLeaderboardManager.h"
#include "progression/retirement/RetirementManager.h"
#include "rules/prerequisites/PrerequisiteHelper.h"
#include "session/SessionManager.h"
#include "session/analytics/AnalyticsHelper.h"
#include "session/backend/PlayFabManager.h"
#include "session/publisher/BrimwellCommonPropsHelper.h"
#include "session/user/UserManager.h"
#include "ui/shell/UIManager.h"

#include <limits>

namespace landslide
{
Task AscensionManager::PreInitialize()
{
    config = LoadMainGameConfig<AscensionConfig>("ascension");
    co_await NextFrame();
}

Task AscensionManager::Initialize()
{
    if (WarnIfInitialized())
        co_return;
    initialized = true;
    co_await NextFrame();
}

int AscensionManager::GetAscensionLevel(GameMode gameMode) const
{
    // The number of ascensions made is kept as a saved stat; one too large for an int is clamped,
    // not wrapped.
    return SaturatedInt(UserManager::instance().GetSavedStatAllValue(StatConstants::STAT_ASCEND, gameMode));
}

bool AscensionManager::IsEnabled() const
{
    // After the first ascension the level threshold no longer counts, but the prerequisites still
    // do.
    return config && PrerequisiteHelper::CheckPrerequisites(config->prereqs) &&
           (IsPostAscension() || CandidateManager::GetAlltimeMaxCandidateLevel() >= config->minEnableLevel);
}

bool AscensionManager::IsUnlocked() const
{
    return config && (IsPostAscension() || CandidateManager::GetAlltimeMaxCandidateLevel() >= config->minUnlockLevel);
}

int AscensionManager::GetRequiredMaxProgressionLevelToAscend() const
{
    if (!config)
        return std::numeric_limits<int>::max();
    if (!IsPostAscension())
        return config->minUnlockLevel;
    // With a base of 100 and a growth of 20, the second ascension needs level 100, the third 120
    // and the fourth 140. The product is made in BigInteger so that it can't overflow before it is
    // clamped.
    return SaturatedInt(BigInteger(config->requiredLevelGrowth) * (GetAscensionLevel() - 1) +
                        config->requiredLevelBase);
}

bool AscensionManager::CanAscend() const
{
    // Measured by the lifetime best level, whereas IsEnabled and IsUnlocked go by the all-time
    // best.
    return IsEnabledAndUnlocked() &&
           CandidateManager::GetLifetimeMaxCandidateLevel() >= GetRequiredMaxProgressionLevelToAscend();
}

int AscensionManager::GetFirstTimeTierOneResourceBonus() const
{
    if (!config || config->firstTimeResourceBonusMultiplier < 1 || IsPostAscension())
        return 0;
    // With minUnlockLevel 50, a best level of 62 and a multiplier of 3, the surplus is 12 and the
    // bonus 36. A best level below 50 gives 0, not a negative bonus.
    const int surplus = std::max(CandidateManager::GetLifetimeMaxCandidateLevel() - config->minUnlockLevel, 0);
    return SaturatedInt(BigInteger(surplus) * config->firstTimeResourceBonusMultiplier);
}

int AscensionManager::GetTimeSinceLastAscension() const
{
    // A timer below 1 counts as unset, so a result of 0 also stands for no ascension yet.
    const std::int64_t last = UserManager::instance().GetTimer(LAST_ASCENDED_TIMER_KEY);
    return last < 1 ? 0 : TimeHelper::GetTimeElapsedSinceEvent(last);
}

void AscensionManager::Ascend()
{
    if (!CanAscend())
        return;
    if (ascending())
        return Log::Warning("Ascension already in progress.");
    // Raised before the task starts, so that the task runs with it set from its first step.
    m_ascending = true;
    StartTask(AscendInternal());
    if (AdManager::instance().IsElegibleForInterstitial())
        AdManager::instance().PlayInterstitialAd("Ascend");
}

void AscensionManager::Update()
{
    // Clears the flag where SubmitAndRestart is never reached, as when there is no user or the
    // save fails.
    if (IsRunning())
        m_ascending = false;
}

Task AscensionManager::AscendInternal()
{
    BrimwellCommonPropsHelper::RefreshCommonPropsInPlayerPrefs();
    co_await GameManager::instance().StartTask(GameManager::instance().PreRestart());
    UserManager& users = UserManager::instance();
    // Fetched after the wait, so that no pointer to the model is held across PreRestart.
    UserModel* user = users.GetUser();
    if (!user)
        co_return;
    ReportAscension();
    // Has to come before STAT_ASCEND is raised: from then on IsPostAscension is true and the bonus
    // would come out as 0. The report above reads the old level for the same reason.
    const int bonus = GetFirstTimeTierOneResourceBonus();
    users.ModifySavedStat(StatConstants::STAT_ASCEND, 1);
    users.SetTimer(LAST_ASCENDED_TIMER_KEY, ServerTime());
    ResetResources(*user, bonus);
    ResetCareer(*user);
    UIManager::ShowLoadingText("SaveData_Default");
    // Listeners find the model already reset, but not yet saved.
    EventBus::instance().DispatchEvent("PostAscend");
    co_await SaveUser();
}

// Told once the ascension is saved, and as it stands before the career starts again.
void AscensionManager::ReportAscension()
{
    // Packed now and copied into the callback, because the career it describes is gone by the time
    // the save is done.
    PlayPrestigeAnalyticsEvent report("ascension");
    report.PackData();
    // The level is the count before this ascension, so the first one is recorded as 0.
    const Dictionary record{{"gameMode", GameManager::instance().GetGameModeCommonProps()},
                            {"ascensionLevel", std::to_string(GetAscensionLevel())},
                            {"candidateLevel", std::to_string(CandidateManager::instance().GetCandidateLevel())}};
    SessionManager::instance().WhenSaved({this, [report, record]
                                          {
                                              AnalyticsHelper::TrackEvent(report.tableName, report.data);
                                              PlayFabManager::instance().WritePlayerEvent("player_ascended", record);
                                          }});
}

// Straight into the model, so that none of it counts as earned.
void AscensionManager::ResetResources(UserModel& user, int bonus) const
{
    // Relies on CanAscend having found a config. Types that are not listed keep their amounts.
    for (const std::string& type : config->resourceTypesToReset)
    {
        // Indexing would add an entry for a type the user never had, hence the test; erase ignores
        // a missing key.
        if (user.resources.contains(type))
            user.resources[type] = 0;
        user.resourceGenerators.erase(type);
    }
    // Starting resources and bonus come after the loop, which would otherwise wipe any that are of
    // a listed type.
    RetirementManager::AwardStartingResources(user, "AscendInternal");
    if (bonus > 0)
        SavedRanges::AddAmount(user.resources[ResourceType::ASCENSION_TIER_1], bonus);
}

void AscensionManager::ResetCareer(UserModel& user)
{
    // Resets the game and life figures only: the ascension count just raised is read from the
    // all-time value and has to survive this.
    for (auto& [name, stat] : user.savedStats)
    {
        stat.ResetGameStats();
        stat.ResetLifeStats();
    }
    user.gameSettings.buyAmountIndex = 0;
    user.upgrades.clear();
    user.investments.clear();
    user.endorsements.clear();
    user.selectedCandidate = {};
    // What the time away made went to this career: a prize that comes later adds no share of it to the next.
    user.timeAwayBeforePrize.clear();
}

Task AscensionManager::SubmitToLeaderboard()
{
    AscensionLeaderboardManager& board = AscensionLeaderboardManager::instance();
    const Pending<> confirmed;
    // Where a bot is running or the board turns the update down, there is no answer to wait for
    // and the restart goes ahead at once.
    if (BotController::IsRunning() || !board.UpdateAscensionLeaderboard(GetAscensionLevel(), 0, confirmed.Resolver()))
        co_return;
    const double deadline = Time::RealTime() + LEADERBOARD_PATIENCE;
    co_await Until([&] { return confirmed.IsAnswered() || Time::RealTime() >= deadline; });
    // A confirmation that comes later is an ordinary one, and refreshes the position.
    board.leaderboardUpdatedCallback = nullptr;
}

// The board hears of an ascension only once it is saved, so that it never ranks one that a failed save took back.
Task AscensionManager::SaveUser()
{
    SessionManager& session = SessionManager::instance();
    // Lets a save already under way finish first, so that the callback below answers to the save
    // that holds the reset.
    co_await Until([&] { return !session.savingUser(); });
    // Registered before the save is started, so that its end can't be missed. Without a successful
    // save neither the leaderboard nor this restart follows.
    session.WhenSaved({this, [this] { StartTask(SubmitAndRestart()); }});
    session.SaveUserImmediately({}, true);
}

Task AscensionManager::SubmitAndRestart()
{
    co_await SubmitToLeaderboard();
    RetirementManager::RestartIntoNewRun();
    m_ascending = false;
}
}
