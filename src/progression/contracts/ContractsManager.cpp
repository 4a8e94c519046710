/*
 * Loads the contracts, keeps the list of active ones and raises, announces and pays them. Once
 * running, each frame either runs the due resets or, when the interval has passed, makes a pass
 * over the active entries. Prerequisites decide which names are active, and only those entries are
 * raised by a pass. Tiers live in the main game's user model, so the entries here are shared
 * objects that read and write it by name. Both passes and paid claims end in
 * contractsUpdatedCallbacks, which lets views follow the state.
 */
#include "progression/contracts/ContractsManager.h"

#include "core/config/ConfigManager.h"
#include "core/localization/LocalizationManager.h"
#include "economy/stats/StatConstants.h"
#include "engine/base/Strings.h"
#include "engine/time/Time.h"
#include "politics/candidate/CandidateManager.h"
#include "progression/trophies/TrophyManager.h"
#include "rules/prerequisites/PrerequisiteHelper.h"
#include "session/SessionManager.h"
#include "session/analytics/AnalyticsHelper.h"
#include "session/user/UserManager.h"
#include "shop/banks/BankManager.h"
#include "tutorials/TutorialManager.h"
#include "tutorials/TutorialName.h"
#include "ui/overlays/ToasterManager.h"

namespace landslide
{
namespace
{
constexpr const char* MIGRATED_FLAG = "migrated_trophies";
constexpr int DAILY_BANK_DEPOSIT = 5;

// Null means no toast: silently for an epic badge, with a warning for a type that is not handled
// here.
const char* ToastTitleKey(const ContractEntry& entry)
{
    if (entry.IsRecurring() || entry.type == ContractType::TROPHY)
        return "toaster_title_contract_completed";
    if (entry.type == ContractType::SECRET_UPGRADE)
        return "toaster_title_secret_upgrade_unlocked";
    if (entry.type == ContractType::USER_EVENT_ACHIEVEMENT)
        return "toaster_title_user_event_achievement";
    if (entry.type != ContractType::EPIC_BADGE)
        Log::Warning("Unsupported contract type {}", entry.type);
    return nullptr;
}

// During a live event, only contracts with one of these subjects in their name are announced.
bool IsAboutEvents(const ContractEntry& entry)
{
    constexpr std::array SUBJECTS{"gacha_pull_", "politician_upgrade_", "enchantment_level_up_"};
    return std::ranges::any_of(SUBJECTS, [&](const char* subject) { return Strings::Contains(entry.name, subject); });
}

// Recurring contracts report type, name and current tier joined by commas, such as
// "Daily,some_name,1"; the others use the report of their base class.
std::optional<EconomyAnalyticsEvent> PrepareReport(const ContractEntry& entry)
{
    if (!entry.IsRecurring())
        return entry.PrepareClaimReport("contract");
    return EconomyAnalyticsEvent("quest_completed", "",
                                 fmt::format("{},{},{}", entry.type, entry.name, entry.GetCurrentTier()));
}

// Held back during a live event; the flag makes the move happen once per account.
bool AwaitsMigration()
{
    return !GameManager::InEvent() && !UserManager::instance().GetFlag(MIGRATED_FLAG);
}

void PayDailyBonus()
{
    UserManager::instance().ModifySavedStat(StatConstants::STAT_DAILY_MISSIONS, 1, GameMode::Default);
    BankManager::instance().ProcessDeposit(BankAccountNames::BANKED_PREMIUM, DAILY_BANK_DEPOSIT);
}

void PublishTrophyCounts(const TierCounts& counts)
{
    TrophyManager& trophies = TrophyManager::instance();
    trophies.SetCurrentTrophyCount(ContractType::TROPHY, counts.current);
    trophies.SetClaimedTrophyCount(ContractType::TROPHY, counts.claimed);
    trophies.SetMaxTrophyCount(ContractType::TROPHY, counts.max);
}
}

Task ContractsManager::PreInitialize()
{
    // Emptied first, or a second run would meet its own old entries and report every contract as a
    // duplicate.
    contractEntriesByName.clear();
    config = ConfigManager::GetConfig<ContractsConfig>("config", "contracts");
    if (!config)
    {
        // Stops here because the loop below, and later Initialize and Update, use the config
        // without checking it.
        Log::Error("Unable to load contracts config.");
        co_await Halt();
    }
    co_await NextFrame();
    for (const ContractItemConfig& contract : config->contractItems)
        AddEntry(contract);
    co_await NextFrame();
}

Task ContractsManager::Initialize()
{
    // The first pass is due at once.
    m_intervalTimer = config->contractsUpdateInterval;
    SessionManager::instance().SaveUser();
    CandidateManager::instance().OnCandidateSelectionEnded.Add(this, &ContractsManager::UpdateActiveContractsList);
    // The saved tiers are moved over before the entries are initialized, so that these do not
    // start from an empty store.
    if (AwaitsMigration())
        MigrateTrophies();
    for (const auto& [name, entry] : contractEntriesByName)
        entry->Initialize();
    initialized = true;
    co_await NextFrame();
}

void ContractsManager::AddEntry(const ContractItemConfig& contract)
{
    // With duplicate names the first one is kept. GetContractItemConfig also returns the first
    // match, so entry and config agree.
    if (contract.name.empty())
        Log::Error("ContractEntry: config is null or empty.");
    else if (contractEntriesByName.contains(contract.name))
        Log::Error("Duplicate contract {}", contract.name);
    else
        contractEntriesByName[contract.name] = std::make_shared<ContractEntry>(contract);
}

void ContractsManager::MigrateTrophies()
{
    StringMap<ContractModel> migrated;
    const TrophyManager& trophies = TrophyManager::instance();
    if (const auto* saved = trophies.initialized ? trophies.GetTrophies() : nullptr)
        for (const auto& [name, trophy] : *saved)
            migrated[name] = {.currTier = trophy.currTier, .claimedTier = trophy.claimedTier};
    // Replaces the whole saved map, so progress stored there before is dropped. Only the two tiers
    // are carried over; both tracking flags start as false.
    if (StringMap<ContractModel>* contracts = GetContracts())
        *contracts = std::move(migrated);
    UserManager::instance().SetFlag(MIGRATED_FLAG, true);
}

StringMap<ContractModel>* ContractsManager::GetContracts() const
{
    return UserManager::instance().Store(&UserModel::contracts, GameMode::Default);
}

ContractModel* ContractsManager::GetContract(std::string_view contractName, bool createIfEmpty) const
{
    StringMap<ContractModel>* saved = GetContracts();
    if (!saved)
        return nullptr;
    // With createIfEmpty a missing contract is inserted with tiers of 0; otherwise the result is
    // null and the map is left as it was.
    return createIfEmpty ? &(*saved)[contractName] : saved->Find(contractName);
}

const ContractItemConfig* ContractsManager::GetContractItemConfig(std::string_view contractName) const
{
    if (!config)
        return nullptr;
    const auto found = std::ranges::find(config->contractItems, contractName, &ContractItemConfig::name);
    return found == config->contractItems.end() ? nullptr : &*found;
}

ContractsManager::Entries ContractsManager::ActiveEntries() const
{
    Entries entries;
    // Names that are saved as active but no longer have an entry are passed over.
    if (const auto* names = UserManager::instance().TryGetActiveContracts())
        for (const std::string& name : *names)
            if (auto entry = contractEntriesByName.ValueOr(name))
                entries.push_back(std::move(entry));
    return entries;
}

std::optional<ContractsManager::Entries> ContractsManager::TryGetActiveContractsByType(std::string_view type) const
{
    if (type.empty())
        Log::Warning("Unable to get contracts list by type. Null or empty type");
    // No value means that the question could not be answered; an empty list means that no active
    // contract has this type.
    if (type.empty() || !GetContracts())
        return std::nullopt;
    Entries entries = ActiveEntries();
    std::erase_if(entries, [&](const auto& entry) { return entry->type != type; });
    return entries;
}

bool ContractsManager::HasUnclaimedContracts() const
{
    return std::ranges::any_of(ActiveEntries(),
                               [](const auto& entry)
                               {
                                   // Trophies count only outside live events, daily and weekly
                                   // contracts at any time. Other types never raise the
                                   // notification.
                                   const bool listed = entry->IsRecurring() ||
                                                       (entry->type == ContractType::TROPHY && !GameManager::InEvent());
                                   return listed && entry->HasUnclaimedRewards();
                               });
}

void ContractsManager::Update()
{
    if (!IsRunning())
        return;
    // A session restart can bring in another account. Migrating it only at the next launch would forget its claims.
    if (AwaitsMigration())
        MigrateTrophies();
    // RunDueResets makes its own pass and clears the interval timer, so the regular pass is
    // skipped in this frame.
    if (IsTimeToResetDaily() || IsTimeToResetWeekly())
        return RunDueResets();
    if (Time::Elapsed(m_intervalTimer, config->contractsUpdateInterval))
        UpdateContracts();
}

void ContractsManager::UpdateContracts()
{
    TierCounts trophyCounts;
    for (const auto& entry : ActiveEntries())
    {
        // One call rises by one tier, so a contract at tier 0 that meets tiers 0 and 1 together
        // ends at tier 2 in this pass, with an announcement for each.
        while (entry->UpdateProgress())
            Announce(*entry);
        if (entry->type != ContractType::TROPHY)
            continue;
        trophyCounts.Add(*entry);
        // The counts are running totals, published again after each trophy so that the last call
        // holds the full sums. With no active trophy the earlier counts stay.
        PublishTrophyCounts(trophyCounts);
    }
    contractsUpdatedCallbacks();
}

// The toaster itself keeps quiet until contracts are unlocked.
void ContractsManager::Announce(const ContractEntry& entry) const
{
    if (const char* title = ToastTitleKey(entry); title && (!GameManager::InEvent() || IsAboutEvents(entry)))
        ToasterManager::instance().ShowToaster(ToasterType::TrophyUnlocked, Localize(title), entry.GetLocalizedTitle());
}

void ContractsManager::UpdateActiveContractsList()
{
    UserManager& users = UserManager::instance();
    for (const auto& [name, entry] : contractEntriesByName)
    {
        // The entries were built from this same config, so the lookup finds an item for each name.
        if (!PrerequisiteHelper::CheckPrerequisites(GetContractItemConfig(name)->prereqs))
        {
            users.TryRemoveActiveContract(name);
            continue;
        }
        users.TryAddActiveContract(name);
        // Passing false keeps a start that was already sent from being sent again each time the
        // list is refreshed.
        entry->TryTrackStartQuest(false);
    }
}

bool ContractsManager::ClaimContract(ContractEntry& entry)
{
    // Prepared before the claim, which moves the claimed tier and may start a daily contract over;
    // read afterwards, the current tier could already be 0.
    std::optional<EconomyAnalyticsEvent> report = PrepareReport(entry);
    const bool paid = entry.ClaimRewards();
    if (paid)
    {
        // Given once for each successful claim, however many tiers it paid. A linked contract that
        // is settled along with it brings no bonus of its own.
        if (entry.type == ContractType::DAILY)
            PayDailyBonus();
        SessionManager::instance().SaveUser();
        if (report)
            AnalyticsHelper::TrackEvent(*report);
        contractsUpdatedCallbacks();
    }
    if (entry.IsRecurring() && TutorialManager::instance().IsTutorialActive(TutorialName::GUIDE_CONTRACT_SHOP))
        Events::OnClaimContractWithTutorialActive();
    return paid;
}
}
