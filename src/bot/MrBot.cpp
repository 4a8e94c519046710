/*
 * Plays a profile as a task that runs one state in each pass: it waits while the game is busy,
 * skips tutorials, executes the state's actions, collects the election, then ends or considers an
 * ascension or a retirement. States come from a queue that is refilled from the main loop and that
 * triggers push in front of. The queue points into the stored profile, which must not change while
 * the task runs.
 */
#include "bot/MrBot.h"

#include "bot/BotActions.h"
#include "bot/MrBotController.h"
#include "core/audio/AudioManager.h"
#include "core/time/TimeUtil.h"
#include "progression/ascension/AscensionManager.h"
#include "progression/retirement/RetirementManager.h"
#include "session/SessionManager.h"
#include "session/settings/UserGameSettingsManager.h"
#include "tutorials/TutorialManager.h"
#include "ui/shell/UIManager.h"

namespace landslide
{
namespace
{
void Mute()
{
    UserGameSettingsManager::instance().SetMuteBGM(true);
    UserGameSettingsManager::instance().SetMuteSFX(true);
    AudioManager::instance().ApplySavedMutes();
}

bool IsGameBusy()
{
    return !GameManager::IsReady() || RetirementManager::instance().retiring() ||
           SessionManager::instance().resettingUser || MrBotController::instance().IsAwaitingTheTime();
}

std::deque<const BotProfileState*> Unrolled(const std::vector<BotProfileState>& states)
{
    std::deque<const BotProfileState*> queue;
    // A loopAmount of 3 queues the state three times in a row; zero or less leaves it out.
    for (const BotProfileState& state : states)
        queue.insert(queue.end(), std::max(state.loopAmount, 0), &state);
    return queue;
}
}

void MrBot::Execute(MrBotSettings settings, BotProfileData profile)
{
    m_settings = std::move(settings);
    m_profile = std::move(profile);
    // Without an initialized game no task starts, so onComplete is not raised either.
    if (!GameManager::instance().initialized)
        return Log::Error("Cannot run Bot until game is initialized");
    Mute();
    if (m_settings.resetUser)
        SessionManager::instance().ResetUser();
    StartTask(Loop());
}

void MrBot::ActivateTrigger(std::string_view triggerName)
{
    if (const auto* states = m_profile.triggers.Find(triggerName))
    {
        const auto first = Unrolled(*states);
        m_stateQueue.insert(m_stateQueue.begin(), first.begin(), first.end());
    }
}

Task MrBot::Loop()
{
    BotTimeTracker::time = 0;
    m_stateQueue = Unrolled(m_profile.main.states);
    for (;; co_await NextFrame())
    {
        if (IsGameBusy())
            continue;
        // Waits for the first pass in which the game is not busy. The main states are queued by
        // then, so those of the start trigger land in front of them.
        if (!std::exchange(m_botStartIsTriggered, true))
            Begin();
        TutorialManager::instance().SkipAllTutorials();
        RunOneState();
        // A state that warps leaves the game busy until the warped time comes back.
        co_await Until(std::not_fn(IsGameBusy));
        BotActionCollectElection();
        // Comes before starting over, so a run that is done keeps its last state instead of
        // retiring.
        if (IsComplete())
            break;
        StartOverIfWorthIt();
    }
    Log::Info("Time advanced {} hours", BotTimeTracker::time / TimeUtil::SECONDS_PER_HOUR);
    onComplete();
}

void MrBot::Begin()
{
    // Execute may have reset the user after it muted the game.
    Mute();
    UIManager::instance().HideStartMenu();
    ActivateTrigger(ON_BOT_START);
}

void MrBot::RunOneState()
{
    if (m_stateQueue.empty())
    {
        m_stateQueue = Unrolled(m_profile.main.states);
        // Counts when the next pass begins: with a loopsToRun of 2, the count gets there as the
        // third pass starts.
        ++m_totalMainLoops;
    }
    if (m_stateQueue.empty())
        return;
    const BotStateDescription* description = m_profile.stateDescriptions.Find(m_stateQueue.front()->runState);
    m_stateQueue.pop_front();
    if (description)
        std::ranges::for_each(description->actions, ExecuteStateAction::Execute);
}

void MrBot::StartOverIfWorthIt() const
{
    if (m_settings.autoAscend && !IsGameBusy() && AscensionManager::instance().CanAscend())
        AscensionManager::instance().Ascend();
    // Asks again whether the game is busy, as the ascension above may have made it so.
    const bool mayRetire = (m_settings.autoRetire || m_settings.autoClaim) && !IsGameBusy();
    if (mayRetire && GetBotShouldRetire::ShouldRetire(m_profile.main.firstRetirement, m_profile.main.retirementMulti))
        m_settings.autoClaim ? BotActionClaimFollowers() : BotActionRetire();
}

bool MrBot::IsComplete() const
{
    const int days = BotTimeTracker::time / TimeUtil::SECONDS_PER_DAY;
    const int loops = m_profile.main.loopsToRun;
    // Either limit ends the run, and one below 1 is off.
    return (m_settings.daysToRun >= 1 && days >= m_settings.daysToRun) || (loops >= 1 && m_totalMainLoops >= loops);
}
}
