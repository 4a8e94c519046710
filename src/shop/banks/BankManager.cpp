/*
 * Keeps named balances in the user's store and moves amounts in and out of them. Callbacks for
 * progress levels and ads, and direct callers, end in the ProcessDeposit overload that takes an
 * account and an amount, which checks the gates, caps the balance and saves. The first configured
 * account also runs a weekly cycle: TryReset sets the next timer, opens the account and empties
 * it, and OnBundleGranted shuts it until the next reset. PreInitialize has to succeed first,
 * because Offshore() dereferences the config and takes its first account.
 */
#include "shop/banks/BankManager.h"

#include "bignum/BigIntegerUtil.h"
#include "core/config/ConfigManager.h"
#include "core/config/SavedRanges.h"
#include "core/localization/LocalizationManager.h"
#include "core/time/TimeManager.h"
#include "core/time/TimeUtil.h"
#include "economy/resources/ResourceManager.h"
#include "economy/stats/StatConstants.h"
#include "liveops/ads/AdManager.h"
#include "politics/candidate/CandidateManager.h"
#include "rules/prerequisites/PrerequisiteHelper.h"
#include "session/SessionManager.h"
#include "session/user/UserManager.h"
#include "shop/purchases/IAPManager.h"
#include "ui/overlays/ToasterManager.h"

namespace landslide
{
namespace
{
constexpr const char* RESET_TIMER = "reset_offshore_account";
constexpr const char* ACTIVE_FLAG = "offshoreIsActive";

// One flag per account name, so seeing the dot of one account leaves the others alone.
std::string RedDotFlag(std::string_view name)
{
    return fmt::format("RedDotSeen{}", name);
}

// Without a stored timer this is 0, a moment long past, so a new user is due for a reset at once
// and that first reset opens the account.
std::int64_t ResetTime()
{
    return UserManager::instance().GetTimer(RESET_TIMER, 0, GameMode::Default);
}

// Gives the first configured weekday and time of day strictly after the server's present time.
// Being strictly later matters: a timer equal to now would make the reset due again immediately.
std::int64_t NextReset(const BankAccountConfig& account)
{
    using namespace std::chrono;
    const DateTime now = TimeUtil::FromUnixTimestamp(ServerTime());
    // An hour that can't be parsed becomes the epoch, whose time of day is midnight.
    const DateTime sample = TimeUtil::ParseDateTime(account.resetHour).value_or(DateTime());
    const sys_days today = floor<days>(now);
    // Subtracting weekdays wraps around to 0 to 6 days, never a negative number. From a Wednesday
    // (3) to a Monday (1) it gives 5 days, which is the coming Monday.
    const DateTime moment =
        today + (weekday(account.GetDayOfWeekToReset()) - weekday(today)) + (sample - floor<days>(sample));
    // When today is the reset day and the hour has passed or is just striking, the moment isn't
    // later than now, so a week is added.
    return TimeUtil::ToUnixTimestamp(moment > now ? moment : moment + weeks(1));
}
}

bool BankAccountConfig::IsActive() const
{
    return PrerequisiteHelper::CheckPrerequisites(prereqs);
}

// The first deposit of the type wins; null means that this account takes no deposit of that kind.
const BankDepositConfig* BankAccountConfig::GetBankDepositConfig(BankDepositType type) const
{
    const auto found = std::ranges::find(deposits, type, &BankDepositConfig::type);
    return found == deposits.end() ? nullptr : &*found;
}

const IAPBundleConfig* BankAccountConfig::GetIAPBundleConfig() const
{
    return iapBundleName.empty() ? nullptr : IAPManager::instance().GetBundleConfig(iapBundleName);
}

// Loads the config and indexes it by name. The map holds pointers into config->accounts, so that
// vector must not be resized or replaced without building the map again.
Task BankManager::PreInitialize()
{
    // Cleared before the config is replaced, so that no pointer into the old accounts stays
    // behind.
    bankAccountConfigsByName.clear();
    config = ConfigManager::GetConfig<BanksConfig>("config", "banks");
    // An empty list stops the start as well, since Offshore() takes the front of the list without
    // checking.
    if (!config || config->accounts.empty())
    {
        Log::Error("Unable to load banks config.");
        co_await Halt();
    }
    // When two accounts share a name, the later one takes the place of the earlier in the map,
    // while loops over config->accounts still visit both.
    for (const BankAccountConfig& account : config->accounts)
        bankAccountConfigsByName[account.name] = &account;
    co_await NextFrame();
}

Task BankManager::Initialize()
{
    // A second run would add the callbacks again, and one event would then pay in twice.
    if (WarnIfInitialized())
        co_return;
    CandidateManager::instance().onFirstTimeProgressLevelCallbacks.Add(this,
                                                                       &BankManager::FirstTimeProgressLevelDeposit);
    AdManager::OnAdViewSuccess.Add(this, &BankManager::AdViewSuccessDeposit);
    initialized = true;
    co_await NextFrame();
    // Catches up on a reset that came due while the game wasn't running.
    TryReset();
}

// Undoes the registrations of Initialize, so that no callback reaches this manager after its run
// has ended.
void BankManager::ClearRunState()
{
    CandidateManager::instance().onFirstTimeProgressLevelCallbacks.RemoveAll(this);
    AdManager::OnAdViewSuccess.RemoveAll(this);
}

bool BankManager::IsEnabled() const
{
    return config && PrerequisiteHelper::CheckPrerequisites(config->prereqs);
}

// The result can be null, and the callers here check for it: reads then give 0 and writes are
// dropped.
StringMap<BigInteger>* BankManager::GetBankAccounts(GameMode gameMode)
{
    return UserManager::instance().Store(&UserModel::bankAccounts, gameMode);
}

BigInteger BankManager::GetBankAccountAmount(const BankAccountConfig& account) const
{
    const auto* balances = GetBankAccounts(account.gameMode);
    return balances ? balances->ValueOr(account.name) : 0;
}

BigInteger BankManager::GetBankAccountAmount(std::string_view name) const
{
    const BankAccountConfig* account = GetBankAccountConfig(name);
    return account ? GetBankAccountAmount(*account) : 0;
}

// The one place that writes a balance. With a limit of 1000, an amount of 1200 is stored as 1000;
// with a limit of 0 only the saturation for saved values applies. It doesn't save the user, so
// callers that need that do it themselves.
void BankManager::SetBankAccountAmount(const BankAccountConfig& account, const BigInteger& amount)
{
    if (auto* balances = GetBankAccounts(account.gameMode))
        (*balances)[account.name] =
            SavedRanges::Saturated(account.limit > 0 ? std::min(amount, account.limit) : amount);
}

void BankManager::SetBankAccountAmount(std::string_view name, const BigInteger& amount)
{
    if (const BankAccountConfig* account = GetBankAccountConfig(name))
        SetBankAccountAmount(*account, amount);
}

// Looks up an account for a named operation. A missing one is logged only while the banks are
// enabled, and the caller skips the operation when it gets null.
const BankAccountConfig* BankManager::AccountFor(std::string_view operation, std::string_view name) const
{
    const BankAccountConfig* account = GetBankAccountConfig(name);
    if (!account && IsEnabled())
        Log::Warning("{}: Unable to process {}, bank account config is null.", GetTypeName(), operation);
    return account;
}

// Offers the deposit to each account; those without an entry for the type are passed over in the
// next overload.
void BankManager::ProcessDeposits(BankDepositType depositType)
{
    if (config)
        for (const BankAccountConfig& account : config->accounts)
            ProcessDeposit(account, depositType);
}

void BankManager::ProcessDeposit(const BankAccountConfig& account, BankDepositType depositType)
{
    if (const BankDepositConfig* deposit = account.GetBankDepositConfig(depositType))
        ProcessDeposit(account, deposit->amount);
}

void BankManager::ProcessDeposit(std::string_view name, const BigInteger& amount)
{
    if (const BankAccountConfig* account = AccountFor("deposit", name))
        ProcessDeposit(*account, amount);
}

// The common end of the deposit paths. The active flag is shared, so while the offshore account is
// shut after a purchase, deposits to the other accounts stop too.
void BankManager::ProcessDeposit(const BankAccountConfig& account, const BigInteger& amount)
{
    if (!IsEnabled() || !account.IsActive() || amount.IsZero() || !OffshoreIsActive())
        return;
    // Kept from before the write, because the limit may swallow part or all of the deposit.
    const BigInteger before = GetBankAccountAmount(account);
    SetBankAccountAmount(account, before + amount);
    if (account.name == BankAccountNames::BANKED_PREMIUM)
        UserManager::instance().ModifySavedStat(StatConstants::STAT_OFFSHORE_EARNED, amount, GameMode::Default);
    // Compares stored balances and not the amount: an account already at its limit of 500 stays at
    // 500 after a deposit of 20, and no toaster appears.
    if (account.showToaster && GetBankAccountAmount(account) > before)
        AnnounceDeposit(account);
    SessionManager::instance().SaveUser();
}

// Below the level that unlocks the offshore account, deposits are still made but go unannounced.
// The level comes from the first account, whichever account was paid into.
void BankManager::AnnounceDeposit(const BankAccountConfig& account) const
{
    if (CandidateManager::GetLifetimeMaxCandidateLevel(GameMode::Default) >= Offshore().levelToUnlock)
        ToasterManager::instance().ShowToaster(ToasterType::BankDepositProcessed,
                                               Localize("toaster_title_" + account.name),
                                               Localize("toaster_description_" + account.name));
}

void BankManager::ProcessWithdrawal(std::string_view name, const std::optional<BigInteger>& amount)
{
    if (const BankAccountConfig* account = AccountFor("withdrawal", name))
        ProcessWithdrawal(*account, amount);
}

// Pays a balance out as the account's resource. A request for more than the account holds is cut
// down: 80 asked from a balance of 50 pays 50 and leaves 0.
void BankManager::ProcessWithdrawal(const BankAccountConfig& account, const std::optional<BigInteger>& amount)
{
    if (!IsEnabled())
        return;
    // Checked before the balance is touched, so an account without a resource keeps what it holds.
    if (account.resourceType.empty())
        return Log::Warning("{}: Unable to process withdrawal, resource type is null.", GetTypeName());
    const BigInteger balance = GetBankAccountAmount(account);
    const BigInteger paid = std::min(amount.value_or(balance), balance);
    ResourceManager::instance().ModifyResource(account.resourceType, paid);
    SetBankAccountAmount(account, balance - paid);
    // Saved after both changes, so that the payout and the lowered balance go into the same save.
    SessionManager::instance().SaveUser();
}

// The level reached doesn't matter, as the amount comes from the config. Progress made during an
// event pays nothing in.
void BankManager::FirstTimeProgressLevelDeposit(int)
{
    if (!GameManager::InEvent())
        ProcessDeposits(BankDepositType::FirstTimeProgressLevel);
}

void BankManager::AdViewSuccessDeposit(AdType)
{
    ProcessDeposits(GetAdDepositType());
}

// Ads pay from a separate deposit entry once the user has ascended, so an account needs both
// entries to profit from ads before and after.
BankDepositType BankManager::GetAdDepositType()
{
    return UserManager::instance().HasMadeAscension() ? BankDepositType::AscensionAdViewSuccess
                                                      : BankDepositType::AdViewSuccess;
}

// Only looks the amount up and deposits nothing. If several entries have this type the last one
// counts, unlike in GetBankDepositConfig, which takes the first.
BigInteger BankManager::GetGoldAmountToDepositForDailyChallenge(std::string_view name) const
{
    BigInteger amount;
    if (const BankAccountConfig* account = GetBankAccountConfig(name))
        for (const BankDepositConfig& deposit : account->deposits)
            if (deposit.type == BankDepositType::DailyChallengeSuccess)
                amount = deposit.amount;
    return amount;
}

bool BankManager::OffshoreIsActive() const
{
    return UserManager::instance().GetFlag(ACTIVE_FLAG, GameMode::Default);
}

void BankManager::ActiveOffshore(bool value)
{
    UserManager::instance().SetFlag(ACTIVE_FLAG, value, GameMode::Default);
}

// Ignores bundles that don't belong to the offshore account. It empties and shuts the account but
// pays nothing out itself, so a withdrawal of the balance has to come before it.
void BankManager::OnBundleGranted(std::string_view bundleName)
{
    if (!config || bundleName != Offshore().iapBundleName)
        return;
    ResetOffshoreAccount();
    ActiveOffshore(false);
    // Forgets that the dot was seen, so it can show again when the account next fills up.
    SetRedDotSeen(Offshore().name, false);
}

// A purchase that is under way, or owed, gets the balance that it was offered.
void BankManager::TryReset()
{
    // A withdrawal owed pays what the account holds, so the reset waits until the store has said what it owes.
    if (!OffshoreIsTimeToReset() || !IAPManager::instance().KnowsWhatIsOwed() ||
        IAPManager::instance().HasUndeliveredPurchase())
        return;
    // The new timer lies in the future, so further calls do nothing until it runs out. That is why
    // getters and views can call TryReset freely.
    OffshoreSetResetTime();
    ResetOffshoreAccount();
}

// Moves the timer on and reopens the account for deposits; emptying it is left to the caller.
void BankManager::OffshoreSetResetTime()
{
    UserManager::instance().SetTimer(RESET_TIMER, NextReset(Offshore()), GameMode::Default);
    ActiveOffshore(true);
}

bool BankManager::OffshoreIsTimeToReset() const
{
    return ServerTime() >= ResetTime();
}

// Running a due reset first makes the countdown aim at the coming week. While the reset is held
// back by a purchase, the time measured is still the old one.
int BankManager::TimeUnitlNextOffshoreAccountReset()
{
    TryReset();
    return TimeHelper::GetTimeRemainingUntilEvent(ResetTime());
}

std::string BankManager::LocalizeNextOffshoreReset()
{
    TryReset();
    return TimeUtil::GetLocalizedWeekdayAndTime(ResetTime());
}

// The share of the limit that is filled: 150 of 200 gives 0.75. An unknown account gives 0, and
// the check of the limit also keeps the division away from zero.
float BankManager::GetNomalizedProgress(std::string_view name) const
{
    const BankAccountConfig* account = GetBankAccountConfig(name);
    if (!account || account->limit <= 0)
        return 0;
    return static_cast<float>(BigIntegerUtil::SlowConvertToDouble(GetBankAccountAmount(*account)) /
                              BigIntegerUtil::SlowConvertToDouble(account->limit));
}

// Only a full account qualifies, so one without a limit, whose progress is 0, never shows this
// dot.
bool BankManager::ShouldShowOffshoreAccountRedDot(std::string_view name) const
{
    return GetNomalizedProgress(name) >= 1 && !UserManager::instance().GetFlag(RedDotFlag(name));
}

void BankManager::SetRedDotSeen(std::string_view name, bool seen)
{
    UserManager::instance().SetFlag(RedDotFlag(name), seen);
}

// The config is tested first because Offshore() can't be called without one.
bool BankManager::CandidatePanelButtonCanBeShown() const
{
    return config && CandidateManager::GetAlltimeMaxCandidateLevel() >= Offshore().levelToShow;
}
}
