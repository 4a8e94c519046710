/*
 * Turns a run's Points into prestige. Update keeps a bank of what retiring would bring;
 * ApplyBankedPrestige pays it out and lets the run go on, while Retire starts a coroutine that
 * reports, pays, resets the run and saves, and the save's success callback restarts the game. Both
 * ways go through PayOutBank, which empties the bank. The config has to be loaded before the bank
 * can be computed, since the gain rate is read straight from it.
 */
#include "progression/retirement/RetirementManager.h"

#include "bignum/BigIntegerUtil.h"
#include "bignum/MathBigInteger.h"
#include "core/config/ConfigManager.h"
#include "core/downloads/DownloadManager.h"
#include "core/events/EventBus.h"
#include "core/storage/LocalStorage.h"
#include "economy/investments/InvestmentManager.h"
#include "economy/investments/InvestmentsConfig.h"
#include "economy/resources/ResourceManager.h"
#include "economy/stats/GameplayStatManager.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Time.h"
#include "items/equipment/EnchantmentManager.h"
#include "liveops/ads/AdManager.h"
#include "politics/endorsements/EndorsementManager.h"
#include "progression/achievements/AchievementManager.h"
#include "progression/ascension/AscensionManager.h"
#include "progression/upgrades/UpgradeManager.h"
#include "session/SessionManager.h"
#include "session/analytics/AnalyticsHelper.h"
#include "session/backend/PlayFabManager.h"
#include "session/publisher/BrimwellCommonPropsHelper.h"
#include "session/user/UserManager.h"
#include "ui/shell/UIManager.h"
#include <fmt/format.h>

namespace landslide
{
namespace
{
// What each key of the preferences may hold.
[[maybe_unused]] const bool DECLARED =
    Preferences::Declare(RetirementManager::PLAYER_FIRST_RETIREMENT, Preferences::Flag());
}

namespace
{
BigInteger OwnedPrestige()
{
    return ResourceManager::instance().GetResource(ResourceType::PRESTIGE);
}

int CandidateLevel()
{
    const CandidateModel* candidate = UserManager::instance().Store(&UserModel::selectedCandidate);
    return candidate ? candidate->level : 0;
}

void TellOfRetirement(const AnalyticsEvent& report, const Dictionary& record)
{
    AnalyticsHelper::TrackEvent(report.tableName, report.data);
    // A missing key reads as true, so the first retirement told of on this storage sends the extra
    // event and then turns the flag off.
    if (LocalStorage::Get(RetirementManager::PLAYER_FIRST_RETIREMENT, true))
    {
        AnalyticsHelper::TrackCPEEvent("ADJUST_PLAYER_PRESTIGE");
        LocalStorage::Set(RetirementManager::PLAYER_FIRST_RETIREMENT, false);
    }
    PlayFabManager::instance().WritePlayerEvent("player_retired_game", record);
}
}

Task RetirementManager::PreInitialize()
{
    config = ConfigManager::GetConfig<RetirementConfig>("config", "retirement");
    // Without a config the start-up halts here, because the rate and red dot getters dereference
    // it.
    co_await (config ? NextFrame() : Halt());
}

Task RetirementManager::Initialize()
{
    if (initialized)
    {
        Log::Warning("{} is alread initialized.", GetTypeName());
        co_return;
    }
    // The bank is filled before the flag goes up: the retire button's dot waits for that flag and
    // then reads the bank.
    ComputeBankedPrestige();
    initialized = true;
    co_await NextFrame();
}

Task RetirementManager::PreSwitchMode()
{
    initialized = false;
    co_await NextFrame();
}

void RetirementManager::Retire()
{
    if (retiring())
        return Log::Warning("Retirement already in progress");
    // Set before the task starts, so that retiring() can already see it while the task runs;
    // retiring() also asks that the game be restarting.
    m_retiring = true;
    StartTask(RetireInternal());
    if (AdManager::instance().IsElegibleForInterstitial())
        AdManager::instance().PlayInterstitialAd("Retire");
}

void RetirementManager::ApplyBankedPrestige()
{
    // The stored bank can be an interval old, so it is worked out afresh to include the latest
    // earnings.
    ComputeBankedPrestige();
    PayOutBank();
    AchievementManager::instance().NotifyPrestigeCurrencyUpdated(OwnedPrestige());
    EndorsementManager::instance().OnPrestigeCurrencyChanged();
    bankedPrestigeAppliedCallbacks();
}

// The largest k for which rate * (k * owned + k * (k + 1) / 2) is within the run's earnings, less what was claimed.
void RetirementManager::ComputeBankedPrestige()
{
    // Solves the cost for k as a quadratic, with odd = 2 * owned + 1. At rate 100, 2 owned and
    // 1200 Points, odd is 5 and earned is 96; the root of 25 + 96 is 11, so (11 - 5) / 2 gives 3.
    // Check: 100 * (3 * 2 + 6) = 1200.
    const UserManager& user = UserManager::instance();
    const BigInteger& rate = GetPrestigeGainRate();
    const BigInteger odd = 2 * OwnedPrestige() + 1;
    // A zero rate counts as no earnings, which avoids a division by zero and leaves the bank
    // empty.
    const BigInteger earned = rate.IsZero() ? 0 : 8 * user.GetSavedStatGameValue(STAT_POINTS_GAINED) / rate;
    const BigInteger affordable = (MathBigInteger::Sqrt(odd * odd + earned) - odd) / 2;
    // Prestige paid out raises the amount owned, which makes new prestige dearer, so the
    // difference can fall below zero; the bank then stays at 0 instead of taking prestige back.
    prestigeInBank = std::max<BigInteger>(affordable - user.GetSavedStatGameValue(STAT_PRESTIGE_GAINED), 0);
}

void RetirementManager::SaveMaxRetirementLevel()
{
    constexpr const char* COUNTER = "maxRetirementLevel";
    UserManager& user = UserManager::instance();
    // Event runs leave the record alone, and it is kept under the default mode. A lower level
    // never replaces a higher one.
    if (!GameManager::InEvent() && CandidateLevel() >= user.GetCounter(COUNTER, GameMode::Default))
        user.SetCounter(COUNTER, CandidateLevel(), GameMode::Default);
}

const BigInteger& RetirementManager::GetPrestigeGainRate() const
{
    // A post-ascension rate of zero means there is no separate one, and the normal rate goes on.
    if (config->postAscensionPrestigeGainRate > 0 && AscensionManager::instance().IsPostAscension())
        return config->postAscensionPrestigeGainRate;
    return config->prestigeGainRate;
}

BigInteger RetirementManager::GetProgressToFirstPrestige() const
{
    // With nothing owned, the first prestige costs exactly one rate: at rate 1000 and 400 Points,
    // 600 are left. The result is zero or negative once the Points suffice.
    return GetPrestigeGainRate() - UserManager::instance().GetSavedStatGameValue(STAT_POINTS_GAINED);
}

bool RetirementManager::ShowRetireRedDot() const
{
    const BigInteger owned = OwnedPrestige();
    // With nothing owned there is no ratio to take, so the bank is held against a fixed minimum.
    // Otherwise the division drops the remainder: a bank of 19 over 10 owned counts as 1 and does
    // not reach a multiplier of 2.
    return owned.IsZero() ? prestigeInBank >= GetPrestigeRedDotMinium()
                          : prestigeInBank / owned >= GetPrestigeRedDotMultiplier();
}

bool RetirementManager::RetiringPaysNothing() const
{
    return prestigeInBank <= 0 && EndorsementManager::instance().potentialPoints <= 0;
}

BigInteger RetirementManager::GetIncomeBonusHundredths(const BigInteger& prestige)
{
    const BigInteger each = GameplayStatManager::instance().GetGameplayStatValue(
        StatConstants::STAT_INVESTMENT_BONUS_FROM_PRESTIGE_PERCENT);
    // Multiplied before dividing, so small amounts keep their fraction: 3 prestige at 2 each over
    // a denominator of 1000 gives 60 hundredths, where dividing 6 by 1000 first would give 0.
    return prestige * each * 10000 / GameManager::GetDefaultGameStatDenominator();
}

BigInteger RetirementManager::GetIncomeBonusHundredthsAfterRetiring(const BigInteger& prestige)
{
    const GameplayStat* stat =
        GameplayStatManager::instance().GetGameplayStat(StatConstants::STAT_INVESTMENT_BONUS_FROM_PRESTIGE_PERCENT);
    const auto& investments = InvestmentManager::instance().config;
    // Lacking the stat or the base value, it answers with today's bonus, so a comparison for the
    // same prestige shows no change.
    if (!stat || !investments)
        return GetIncomeBonusHundredths(prestige);
    const BigInteger each = stat->ValueFromBase(investments->baseInvestmentBonusFromPrestigePercent);
    return prestige * each * 10000 / GameManager::GetDefaultGameStatDenominator();
}

// Cut, never rounded up, so that the card never promises more than income gets.
std::string RetirementManager::ShowIncomeBonus(const BigInteger& hundredths)
{
    // 1000 hundredths are ten percent: 1234 shows as 12, 256 as 2.5 and 207 as 2. Negative values
    // leave here too, as the remainder below would carry a sign of its own. What goes on is under
    // 1000 and fits an int.
    if (hundredths >= 1000 || hundredths.IsNegative())
        return BigIntegerUtil::Abbreviate(hundredths / 100);
    const int tenths = BigInteger::ToInt32(hundredths / 10);
    return tenths % 10 == 0 ? std::to_string(tenths / 10) : fmt::format("{}.{}", tenths / 10, tenths % 10);
}

void RetirementManager::AwardStartingResources(UserModel& user, std::string_view operation)
{
    const auto newcomer = SessionManager::instance().GetDefaultUser();
    if (!newcomer)
        Log::Error("{}: Unable to award starting resources, default user is null.", operation);
    else if (newcomer->resources.empty())
        Log::Error("{}: Unable to award starting resources, default user does not have any resources.", operation);
    else
        ResourceManager::AccumulateResources(user.resources, newcomer->resources);
}

void RetirementManager::Update()
{
    if (!IsRunning() || !Time::Elapsed(m_intervalTimer, UPDATE_INTERVAL))
        return;
    // Ends a retirement whose save never reported success, since otherwise only OnSaveUserSuccess
    // lowers the flag.
    m_retiring = false;
    ComputeBankedPrestige();
}

Task RetirementManager::RetireInternal()
{
    BrimwellCommonPropsHelper::RefreshCommonPropsInPlayerPrefs();
    LocalStorage::Set("justDidPrestige", true);
    co_await GameManager::instance().StartTask(GameManager::instance().PreRestart());
    UserModel* user = UserManager::instance().GetUser();
    // Without a user it stops before anything is reported, paid or reset.
    if (!user)
        co_return;

    // The report reads the bank and the candidate's level, so it has to come before the payout
    // empties the one and the reset clears the other.
    ReportRetirement();
    PayOutBank();
    ResetRun(*user);

    // Before the save, which sends them once it is written.
    AchievementManager::instance().NotifyPrestigeCurrencyUpdated(OwnedPrestige());
    AchievementManager::instance().NotifyOnRetire();
    SessionManager& session = SessionManager::instance();
    // Lets a save already under way finish before asking for the one that holds the new run.
    co_await Until([&] { return !session.savingUser(); });
    UIManager::ShowLoadingText("SaveData_Default");
    session.SaveUserImmediately({this, &RetirementManager::OnSaveUserSuccess}, true);
    // Sent as soon as the save has been requested, not from its success callback, so listeners
    // cannot take it as proof of a finished save.
    EventBus::instance().DispatchEvent("PostRetire");
}

// Told once the retirement is saved, and as it stands before the run is reset.
void RetirementManager::ReportRetirement()
{
    // The event takes an int, so a huge bank is capped there; the record below carries the exact
    // number as text.
    PlayPrestigeAnalyticsEvent report("prestige", SaturatedInt(prestigeInBank));
    report.PackData();
    const Dictionary record{{"gameMode", GameManager::instance().GetGameModeCommonProps()},
                            {"candidateLevel", std::to_string(CandidateLevel())},
                            {"prestigeInBank", prestigeInBank.ToString()}};
    // The report and record are captured by value, because the callback may run after this method
    // has returned and the run has been reset.
    SessionManager::instance().WhenSaved({this, [report, record] { TellOfRetirement(report, record); }});
    EndorsementManager::instance().OnRetire();
    UserManager::instance().ModifySavedStat(StatConstants::STAT_RETIRE, 1);
}

void RetirementManager::PayOutBank()
{
    // Takes the amount and zeroes the bank in one step, so a second call before the next
    // computation pays nothing.
    ResourceManager::instance().ModifyResource(ResourceType::PRESTIGE, std::exchange(prestigeInBank, 0));
}

void RetirementManager::ResetRun(UserModel& user)
{
    user.resources[ResourceType::POINTS] = 0;
    AwardStartingResources(user, "RetireInternal");
    // erase returns the iterator after the removed upgrade, so the loop must not advance again in
    // that case; permanent upgrades are stepped over.
    for (auto upgrade = user.upgrades.begin(); upgrade != user.upgrades.end();)
        upgrade =
            UpgradeManager::instance().IsPermanent(upgrade->first) ? std::next(upgrade) : user.upgrades.erase(upgrade);
    // The bank is worked out from the run's game values, so old earnings left in place would count
    // towards the next run.
    for (auto& [name, stat] : user.savedStats)
        stat.ResetGameStats();
    // Has to run before selectedCandidate is cleared below, or the level would read as 0.
    SaveMaxRetirementLevel();
    if (EnchantmentManager::instance().IsEnabled())
        EnchantmentManager::instance().OnRetire();
    user.gameSettings.buyAmountIndex = 0;
    user.investments.clear();
    user.selectedCandidate = {};
    // What the time away made went to this run: a prize that comes later adds no share of it to the next.
    user.timeAwayBeforePrize.clear();
}

void RetirementManager::OnSaveUserSuccess()
{
    m_retiring = false;
    RestartIntoNewRun();
}

void RetirementManager::RestartIntoNewRun()
{
    GameManager& game = GameManager::instance();
    // Inside an event a waiting content update is left for later, and the soft restart is used.
    if (!GameManager::InEvent() && DownloadManager::instance().DLCUpdateAvailable())
        game.StartTask(game.HardRestart(true));
    else
        game.StartTask(game.SoftRestart(false));
}
}
