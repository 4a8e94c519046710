#include "economy/idle/IdleManager.h"

#include "core/lifecycle/GameConfig.h"
#include "core/lifecycle/GameManager.h"
#include "core/time/TimeManager.h"
#include "economy/investments/InvestmentManager.h"
#include "economy/investments/InvestmentStats.h"
#include "economy/resources/ResourceManager.h"
#include "economy/speedboost/InvestmentSpeedBoostManager.h"
#include "economy/stats/GameplayStatManager.h"
#include "economy/stats/StandardStats.h"
#include "engine/Engine.h"
#include "engine/time/Time.h"
#include "items/spells/SpellExpiredOfflineAction.h"
#include "items/spells/SpellManager.h"
#include "liveops/ads/AdManager.h"
#include "liveops/ads/AdOfflineActions.h"
#include "liveops/events/UserEventRewardsManager.h"
#include "session/SessionManager.h"
#include "session/user/UserManager.h"
#include "tutorials/TutorialManager.h"

namespace landslide
{
namespace
{
StafferBonusStat* Staffers()
{
    return GameplayStatManager::instance().GetGameplayStat<StafferBonusStat>(StatConstants::STAT_STAFFER_BONUS);
}

BigInteger PayStaffers(int seconds)
{
    StafferBonusStat* staffers = Staffers();
    return staffers ? staffers->ApplyStafferBonus(seconds).value_or(0) : 0;
}

BigInteger RunInvestments(float seconds)
{
    BigInteger total;
    for (const auto& [name, investment] : InvestmentManager::instance().investmentConfigsByName)
        if (InvestmentBonusStat* income = InvestmentManager::GetBonusStat(name))
            if (const std::optional<BigInteger> paid = income->ApplyInvestmentBonus(seconds))
                total += *paid;
    return total;
}

BigInteger Produce(int seconds, bool startGenerators)
{
    BigInteger total = RunInvestments(float(seconds));
    total += PayStaffers(seconds);
    ResourceManager::instance().ProcessGeneratedResources(float(seconds), startGenerators, true);
    return total;
}
}

Task IdleManager::Initialize()
{
    if (WarnIfInitialized())
        co_return;
    if (const GameConfig* game = GameManager::GetConfig())
        offlineDialogCooldown = game->offlineDialogCooldown;
    else
        Log::Warning("Game config is not set.");
    processOfflineNextUpdate = true;
    m_keptOfferDue = true;
    lastIdleProcessTime = Time::RealTime();
    initialized = true;
    co_await NextFrame();
}

void IdleManager::ClearRunState()
{
    paused = false;
    // The campaign keeps the offer; the next replay makes it again.
    m_standingOffer = {};
    m_shopReturn.Stop();
}

void IdleManager::Pause()
{
    paused = true;
}

void IdleManager::Unpause()
{
    processOfflineNextUpdate = true;
    paused = false;
    UserEventRewardsManager::instance().TryApplyLastExpiredEventRewards();
}

void IdleManager::Awake()
{
    Engine::Current().betweenFrames.Add(this, &IdleManager::CatchUpBeforeTheFrame);
}

void IdleManager::Update()
{
    if (!IsRunning() || paused)
        return;
    if (IsCatchUpDue(Time::RealTime() - lastIdleProcessTime))
        CatchUp();
    else
        ProcessIdle();
}

// After a launch or a resume, and after a gap between two frames that no frame takes: the machine slept with the game
// in view, as its real clock counts the sleep.
bool IdleManager::IsCatchUpDue(double gap)
{
    return std::exchange(processOfflineNextUpdate, false) || gap > LONGEST_FRAME;
}

bool IdleManager::HasPaidTimeAway() const
{
    return IsRunning() && !paused && !processOfflineNextUpdate &&
           Time::RealTime() - lastIdleProcessTime <= LONGEST_FRAME;
}

// Before any manager's update, whose expiries would otherwise end a bonus before the replay could pay it up to its end.
// A shorter gap that a bonus's end falls in is paid up to that end here, and the rest by the frame's own tick.
void IdleManager::CatchUpBeforeTheFrame()
{
    if (!IsRunning() || paused)
        return;
    const double gap = Time::RealTime() - lastIdleProcessTime;
    if (IsCatchUpDue(gap))
        CatchUp();
    else if (gap >= 1)
        PayUpToBonusEnds();
}

// The ends are whole seconds on the game's clock; the tick runs on the machine's, which reads that much less there.
void IdleManager::PayUpToBonusEnds()
{
    const double now = Time::RealTime();
    const std::int64_t serverNow = ServerTime();
    const auto from = static_cast<std::int64_t>(std::floor(double(serverNow) - (now - lastIdleProcessTime)));
    // An end at this very second is inside the gap too: the frame's own tick would find the bonus ended.
    PayCutAtBonusEnds(from, serverNow + 1,
                      [&](std::int64_t end)
                      {
                          TickUntil(now - double(serverNow - end), end);
                          return BigInteger();
                      });
}

// Time away counts only once the guided opening is over.
void IdleManager::CatchUp()
{
    if (TutorialManager::instance().IsFTUEFinished())
    {
        ProcessOffline();
        SessionManager::instance().SaveUserImmediately();
    }
    else
        SetLastIdleTime(ServerTime());
    lastIdleProcessTime = Time::RealTime();
}

void IdleManager::ProcessIdle()
{
    TickUntil(Time::RealTime(), ServerTime());
}

// From the last tick up to that moment, as the machine's clock and the game's read it.
void IdleManager::TickUntil(double realTime, std::int64_t serverTime)
{
    const auto delta = static_cast<float>(realTime - std::exchange(lastIdleProcessTime, realTime));
    if (delta > 0)
        RunInvestments(delta);
    PayStaffersForWholeSeconds(serverTime);
    ResourceManager::instance().ProcessGeneratedResources(delta, true, false);
}

void IdleManager::PayStaffersForWholeSeconds(std::int64_t now)
{
    const int seconds = now < 1 ? 0 : Saturate(SaturatedTimeDifference(now, GetLastIdleTime(now)));
    if (seconds < 1)
        return;
    if (Staffers())
        onStaffersClickCallbacks(PayStaffers(seconds));
    SetLastIdleTime(now);
    ModifyGameTimeSavedStat(seconds);
}

void IdleManager::ProcessOffline()
{
    Events::OnProcessOfflineExecuted();
    const std::int64_t now = ServerTime();
    if (now < 1)
        return;
    TellOfSlowDeviceClock();
    const std::int64_t last = GetLastIdleTime(now);
    const int seconds = std::min(Saturate(SaturatedTimeDifference(now, last)), SecondsPassedOnTheMachine());
    SetLastIdleTime(now);
    if (seconds < 1)
        return OfferKeptWelcomeBack();
    const int paid = std::min(seconds, MAX_OFFLINE_BONUS_DURATION);
    NoteTimeAwayBeforePrize(last, SaturatedTimeSum(last, paid));
    GreetPlayer(ReplayTimeAway(last, paid), paid);
    ModifyGameTimeSavedStat(seconds);
}

// Within one start of the machine, its own clock tells how long the player was away, whatever the calendar did
// meanwhile. After a restart, or from a reading that the clock has not reached, only the calendar can tell.
int IdleManager::SecondsPassedOnTheMachine() const
{
    const BootReadingModel* saved = UserManager::instance().Store(&UserModel::lastIdleBoot);
    const Time::Boot boot = Time::CurrentBoot();
    if (!saved || saved->bootId.empty() || saved->bootId != boot.id || !(saved->bootClock <= boot.clock))
        return std::numeric_limits<int>::max();
    return Saturate(boot.clock - saved->bootClock);
}

// Cut where a bonus ran out, so that every piece is paid with the bonuses that were in force during it.
BigInteger IdleManager::ReplayTimeAway(std::int64_t from, int seconds)
{
    const std::int64_t end = SaturatedTimeSum(from, seconds);
    const auto payChunkUntil = [&](std::int64_t timestamp)
    {
        const int chunk = Saturate(timestamp - std::exchange(from, timestamp));
        if (chunk < 1)
            Log::Warning("Something went wrong with offline calculation, chunk duration is {}", chunk);
        return ProcessOfflineChunk(chunk);
    };
    const BigInteger total = PayCutAtBonusEnds(from, end, payChunkUntil);
    AdManager::instance().ProcessOfflineDone();
    return total + ProcessOfflineChunk(Saturate(end - from));
}

// Up to each end in turn, with every bonus in force until its end; what follows the last end is the caller's.
BigInteger IdleManager::PayCutAtBonusEnds(std::int64_t from, std::int64_t end,
                                          const std::function<BigInteger(std::int64_t)>& payUntil)
{
    const OfflineActions expiries = GenerateOfflineActions(from, end);
    expiries.ApplyAllBonuses();
    BigInteger total;
    for (const std::int64_t timestamp : expiries.GetSortedTimestamps())
    {
        total += payUntil(timestamp);
        expiries.RemoveBonuses(timestamp);
    }
    return total;
}

OfflineActions IdleManager::GenerateOfflineActions(std::int64_t lastIdleTime, std::int64_t offlineEndTime) const
{
    OfflineActions actions;
    const auto add = [&](std::int64_t endTime, std::unique_ptr<IOfflineAction> action)
    {
        if (lastIdleTime < endTime && endTime < offlineEndTime)
            actions.AddAction(endTime, std::move(action));
    };
    const AdManager& ads = AdManager::instance();
    add(ads.GetBonusExpirationTime(AdType::Stackable), std::make_unique<StackableAdExpiredOfflineAction>());
    add(ads.GetBonusExpirationTime(AdType::AdHoc), std::make_unique<AdHocAdExpiredOfflineAction>());
    add(InvestmentSpeedBoostManager::GetBoostEndTime(), std::make_unique<SpeedBoostExpiredOfflineAction>());
    for (const auto& [name, endTime] :
         SpellManager::instance().GetSpellsThatExpiredBetweenTimestamps(lastIdleTime, offlineEndTime))
        add(endTime, std::make_unique<SpellExpiredOfflineAction>(name));
    return actions;
}

BigInteger IdleManager::ProcessOfflineChunk(int seconds)
{
    return seconds < 1 ? 0 : Produce(seconds, false);
}

void IdleManager::ProcessTimeWarp(int seconds, bool displayDialog)
{
    if (seconds < 1)
        return;
    const BigInteger total = Produce(seconds, true);
    if (auto& boost = InvestmentSpeedBoostManager::instance(); boost.IsEnabledAndUnlocked())
        boost.ApplyTimeWarp(seconds);
    if (displayDialog)
        AnnounceTimeWarp(total, seconds);
    ModifyGameTimeSavedStat(seconds);
}

std::int64_t IdleManager::GetLastIdleTime(std::int64_t defaultValue) const
{
    return UserManager::instance().GetTimer(TimerKey::LAST_IDLE, defaultValue);
}

// The game's time runs at the real pace, so the machine's clock read that much less at that time.
void IdleManager::SetLastIdleTime(std::int64_t value)
{
    UserManager& users = UserManager::instance();
    users.SetTimer(TimerKey::LAST_IDLE, value);
    if (BootReadingModel* reading = users.Store(&UserModel::lastIdleBoot))
    {
        Time::Boot boot = Time::CurrentBoot();
        const auto since = static_cast<double>(TimeHelper::GetTimePassedFromServerSince(value));
        *reading = {std::move(boot.id), boot.clock - since};
    }
}

void IdleManager::ModifyGameTimeSavedStat(int seconds)
{
    UserManager& users = UserManager::instance();
    users.ModifySavedStat(StatConstants::STAT_GAME_TIME, seconds);
    if (const CandidateModel* candidate = users.Store(&UserModel::selectedCandidate);
        candidate && !candidate->alignment.empty())
        users.ModifySavedStat(fmt::format("{}_{}", StatConstants::STAT_GAME_TIME, candidate->alignment), seconds);
}

BigInteger IdleManager::CalculateTimeWarpPoints(int seconds) const
{
    if (seconds <= 0)
        return 0;
    BigInteger total = CalculateStaffersBonus(seconds);
    for (const auto& [name, investment] : InvestmentManager::instance().investmentConfigsByName)
        total += CalculateProduction(name, seconds);
    return total;
}

BigInteger IdleManager::CalculateProduction(std::string_view investmentName, int seconds) const
{
    InvestmentBonusStat* income = InvestmentManager::GetBonusStat(investmentName);
    return income ? income->CalculateInvestmentBonus(float(seconds)).value_or(0) : 0;
}

BigInteger IdleManager::CalculateStaffersBonus(int seconds) const
{
    StafferBonusStat* staffers = Staffers();
    return staffers ? staffers->CalculateStafferBonus(seconds).value_or(0) : 0;
}

bool IdleManager::IsTimeWarpPaidAtOnce(int seconds) const
{
    return CalculatePointsLeftForTap(seconds).IsZero();
}

std::string IdleManager::TimeWarpQuoteKind(int seconds) const
{
    const std::string kind = !IsTimeWarpPaidAtOnce(seconds) ? "UpTo" : PointsWaitingForTap() > 0 ? "Full" : "";
    return !kind.empty() && CalculateUnattendedPoints(seconds).IsZero() ? kind + "NothingNow" : kind;
}

BigInteger IdleManager::CalculateUnattendedPoints(int seconds) const
{
    const InvestmentManager& investments = InvestmentManager::instance();
    BigInteger total = CalculateStaffersBonus(seconds);
    for (const auto& [name, investment] : investments.investmentConfigsByName)
        if (investments.IsFloorAutomated(name))
            total += CalculateProduction(name, seconds);
    return total;
}

BigInteger IdleManager::CalculatePointsLeftForTap(int seconds) const
{
    const InvestmentManager& investments = InvestmentManager::instance();
    BigInteger total;
    for (const auto& [name, investment] : investments.investmentConfigsByName)
        if (const InvestmentBonusStat* income = InvestmentManager::GetBonusStat(name);
            income && !income->readyToCollect && !investments.IsFloorAutomated(name))
            total += CalculateProduction(name, seconds);
    return total;
}

BigInteger IdleManager::PointsWaitingForTap() const
{
    const InvestmentManager& investments = InvestmentManager::instance();
    BigInteger total;
    for (const auto& [name, investment] : investments.investmentConfigsByName)
        if (const InvestmentBonusStat* income = InvestmentManager::GetBonusStat(name);
            income && income->readyToCollect && !investments.IsFloorAutomated(name))
            total += income->pointsToCollect;
    return total;
}

// In steps of the longest cycle, within which every floor has paid.
int IdleManager::SecondsToProduceAmount(const BigInteger& amount) const
{
    const GameConfig* game = GameManager::GetConfig();
    const int horizon = game ? game->idleConfig.maxSecondsToScheduleNotification : 0;
    const int step = InvestmentManager::instance().GetMaxProductionInterval();
    if (horizon <= 0 || step <= 0 || amount <= 0)
        return 0;
    const BigInteger perStep = CalculateUnattendedPoints(step);
    if (perStep <= 0)
        return -1;
    const BigInteger seconds = (amount + perStep - 1) / perStep * step;
    return seconds > horizon ? -1 : BigInteger::ToInt32(seconds);
}
}
