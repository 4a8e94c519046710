#include "bot/BotRun.h"

#include "bot/BotActions.h"
#include "bot/MrBotController.h"
#include "core/events/EventBus.h"
#include "core/time/TimeUtil.h"
#include "economy/idle/IdleManager.h"
#include "economy/resources/ResourceManager.h"
#include "economy/stats/StatConstants.h"
#include "engine/Engine.h"
#include "engine/time/Time.h"
#include "politics/candidate/CandidateManager.h"
#include "session/SessionManager.h"
#include "session/backend/PlayFabManager.h"
#include "session/platform/SecurityUtil.h"
#include "session/user/UserManager.h"
#include "ui/dialogs/AlertDialog.h"
#include "ui/dialogs/ConfirmDialog.h"
#include "ui/dialogs/DialogManager.h"

namespace landslide
{
namespace
{
bool AskingForTheTime()
{
    return PlayFabManager::instance().getServerTime.IsPending();
}

// In play the game takes the time from the backend only when it asks, as at a resume. An answer already on its way may
// have been read before the calendar moved, so this asks after it, and again while the calendar moved meanwhile: one
// ask covers every warp made before it went out, however many a frame has.
Task AskForTheTime(std::shared_ptr<bool> calendarMoved)
{
    while (*calendarMoved)
    {
        co_await Until(std::not_fn(AskingForTheTime));
        *calendarMoved = false;
        co_await SessionManager::instance().RefreshServerTime();
    }
}

constexpr std::string_view LOADING = "the game is stuck on its loading panel";

// The game stops on an alert when it cannot go on, as on a full disk; that alert, and not the wait, is the reason.
std::string WhyStuck(std::string_view stuck)
{
    const DialogManager* dialogs = DialogManager::existing();
    const BaseDialog* active = dialogs ? dialogs->TryGetActiveDialog() : nullptr;
    if (const auto* alert = dynamic_cast<const AlertDialog*>(active))
        return fmt::format("the game stopped on the alert \"{}\": {}", alert->ShownTitle().text(),
                           alert->alertMessage.text());
    // As the storage's trouble asks whether to try again.
    if (const auto* question = dynamic_cast<const ConfirmDialog*>(active))
        return fmt::format("the game stopped on the question \"{}\": {}", question->ShownTitle().text(),
                           question->messageText.text());
    return std::string(stuck);
}

BigInteger UpgradesBought()
{
    return UserManager::instance().GetSavedStatAllValue(StatConstants::STAT_UPGRADES_PURCHASED);
}
}

BotRun::BotRun()
{
    Log::MessageLogged().Add(this, [this](const LogEntry& entry)
                             { m_report.errors += entry.type != LogType::Log && entry.type != LogType::Warning; });
    MrBotController::instance().timeWarped.Add(this, [this](int seconds) { MoveCalendar(seconds); });
    EventBus::instance().AddListener(
        "PostRetire", {this, [this] { EndRun(m_report.retirements, m_report.firstRetirementSeconds, false); }});
    EventBus::instance().AddListener(
        "PostAscend", {this, [this] { EndRun(m_report.ascensions, m_report.firstAscensionSeconds, true); }});
}

BotReport BotRun::Play(const MrBotSettings& settings)
{
    MrBotController& controller = MrBotController::instance();
    StepUntil(&GameManager::IsReady, LOADING);
    controller.StartMrBot(settings);
    for (int hour = -1; controller.IsRunning();)
    {
        Engine::Current().Step(FRAME_SECONDS);
        StepUntil(&GameManager::IsReady, LOADING);
        // In short frames, so that how soon the answer comes barely moves the game's clock; and the save on quitting
        // holds the time of the last warp.
        StepUntil([&controller] { return !controller.IsAwaitingTheTime(); },
                  "the backend never gave the time after a warp");
        Observe();
        if (std::exchange(hour, BotTimeTracker::time / TimeUtil::SECONDS_PER_HOUR) !=
            BotTimeTracker::time / TimeUtil::SECONDS_PER_HOUR)
            progressed(m_report);
    }
    m_report.digest = SecurityUtil::Md5Sum(UserModel::Serialize(*UserManager::instance().GetDefaultGameModeUser()));
    return m_report;
}

// A time warp pays for its seconds and leaves the calendar alone. Moving that on lets bonuses expire and new days
// begin; moving the idle timer with it keeps the same seconds from being paid again.
void BotRun::MoveCalendar(int seconds)
{
    Time::ShiftCalendar(seconds);
    IdleManager& idle = IdleManager::instance();
    idle.SetLastIdleTime(SaturatedTimeSum(idle.GetLastIdleTime(), seconds));
    *m_calendarMoved = true;
    // Its last answer holds every move of the calendar.
    if (MrBotController& controller = MrBotController::instance(); !controller.IsAwaitingTheTime())
        controller.AwaitTheTime(SessionManager::instance().StartTask(AskForTheTime(m_calendarMoved)));
}

// In short frames, as loading has them: long ones would run into the services' time-outs.
void BotRun::StepUntil(const std::function<bool()>& done, std::string_view stuck)
{
    constexpr int PATIENCE_FRAMES = 10'000;
    for (int frame = 0; !done(); ++frame)
    {
        if (frame == PATIENCE_FRAMES)
            throw std::runtime_error(WhyStuck(stuck));
        Engine::Current().Step(1.0 / 60);
    }
}

void BotRun::Observe()
{
    if (const int day = BotTimeTracker::time / TimeUtil::SECONDS_PER_DAY; day != m_report.days)
    {
        m_report.days = day;
        const BigInteger bought = UpgradesBought();
        m_report.daysWithoutUpgrades += bought == m_upgradesBeforeToday;
        m_upgradesBeforeToday = bought;
    }
    const int level = CandidateManager::instance().GetCandidateLevel();
    m_report.level = std::max(m_report.level, level);
    m_runLevel = std::max(m_runLevel, level);
    m_report.prestige = ResourceManager::instance().GetResource(ResourceType::PRESTIGE);
    if (m_report.level >= 50 && !m_report.level50Seconds)
        m_report.level50Seconds = BotTimeTracker::time;
}

void BotRun::EndRun(int& count, std::optional<int>& first, bool ascended)
{
    ++count;
    first = first.value_or(BotTimeTracker::time);
    m_report.runLevels.back().push_back(std::exchange(m_runLevel, 0));
    if (ascended)
        m_report.runLevels.emplace_back();
}
}
