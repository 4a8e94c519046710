/*
 * Holds the trophy entries of the mode being played, indexed by name and by type, and moves them
 * forward in timed passes. PreInitialize loads the config and builds the entries, then Initialize
 * measures them, counts them and sets the timer. Each pass raises tiers, announces them, pays the
 * automatic ones, recounts the sums and signals the listeners. Automatic claims and
 * ClaimAllTrophies both pay through ClaimTrophy. The tiers themselves live in the user model,
 * which is asked for again on each access.
 */
#include "progression/trophies/TrophyManager.h"

#include "core/lifecycle/GameConfig.h"
#include "core/localization/LocalizationManager.h"
#include "engine/time/Time.h"
#include "liveops/events/ModeConfig.h"
#include "rules/rewards/RewardHelper.h"
#include "session/SessionManager.h"
#include "session/analytics/AnalyticsHelper.h"
#include "session/user/UserManager.h"
#include "tutorials/TutorialManager.h"
#include "tutorials/TutorialName.h"
#include "ui/overlays/ToasterManager.h"

namespace landslide
{
namespace
{
// What a tier that is claimed by itself pays, since no screen is there to name it.
const RewardConfig* PaidBy(const TrophyEntry& entry)
{
    // The tier has already been raised here, so the one just reached is the current tier minus
    // one: a rise from 0 to 1 names the reward of tier 0.
    const RewardConfig* reward = entry.IsClaimedAutomatically() ? entry.GetReward(entry.GetCurrentTier() - 1) : nullptr;
    return reward && reward->type == RewardType::Resource ? reward : nullptr;
}

void Announce(const TrophyEntry& entry)
{
    static const StringMap<const char*> TITLES{
        {TrophyType::TROPHY, "toaster_title_trophy_unlocked"},
        {TrophyType::SECRET_UPGRADE, "toaster_title_secret_upgrade_unlocked"},
        {TrophyType::USER_EVENT_ACHIEVEMENT, "toaster_title_user_event_achievement"},
    };
    const RewardConfig* paid = PaidBy(entry);
    const std::string description =
        paid ? Localize("toaster_description_paid",
                        {{"title", entry.GetLocalizedTitle()}, {"reward", RewardHelper::LocalizeReward(*paid)}})
             : entry.GetLocalizedTitle();
    // Epic badges have no title in the table on purpose of the check below: they rise without a
    // toast and without a warning.
    if (const char* title = TITLES.ValueOr(entry.type))
        ToasterManager::instance().ShowToaster(ToasterType::TrophyUnlocked, Localize(title), description,
                                               paid != nullptr);
    else if (entry.type != TrophyType::EPIC_BADGE)
        Log::Warning("Unsupported trophy type {}", entry.type);
}
}

std::shared_ptr<TrophiesConfig> UserEventTemplateConfig::GetTrophiesConfig() const
{
    return GetConfig<TrophiesConfig>(trophies);
}

Task TrophyManager::PreInitialize()
{
    // Entries left from an earlier run would otherwise make AddEntry refuse the same names as
    // duplicates.
    ForgetConfig();
    config = LoadModeConfig("trophies", &UserEventTemplateConfig::GetTrophiesConfig);
    if (!config)
    {
        Log::Error("Unable to load trophies config.");
        co_await Halt();
    }
    co_await NextFrame();
    for (const TrophyItemConfig& trophy : config->trophyItems)
        AddEntry(trophy);
    co_await NextFrame();
}

Task TrophyManager::Initialize()
{
    for (const auto& [type, entries] : trophyEntriesByType)
    {
        for (const auto& entry : entries)
            entry->Initialize();
        Recount(type);
    }
    // Without a game config, or with an interval of zero or less, the default restored by
    // ForgetConfig stays in force.
    if (const auto game = GameManager::GetConfig(); game && game->trophyManagerUpdateInterval > 0)
        m_updateInterval = game->trophyManagerUpdateInterval;
    // The first pass is due at once.
    m_intervalTimer = m_updateInterval;
    initialized = true;
    co_await NextFrame();
}

void TrophyManager::ForgetConfig()
{
    initialized = false;
    trophyEntriesByName.clear();
    trophyEntriesByType.clear();
    m_counts.clear();
    m_updateInterval = DEFAULT_UPDATE_INTERVAL;
}

void TrophyManager::AddEntry(const TrophyItemConfig& trophy)
{
    if (trophy.name.empty())
        return Log::Error("TrophyEntry: config is null or empty.");
    // The first record of a name wins. Saved tiers are looked up by name, so two entries of one
    // name would share one record.
    if (trophyEntriesByName.contains(trophy.name))
        return Log::Error("Duplicate trophy {}", trophy.name);
    // Both maps point to the same entry, so progress and the new mark look the same through
    // either.
    trophyEntriesByType[trophy.type].push_back(trophyEntriesByName[trophy.name] =
                                                   std::make_shared<TrophyEntry>(trophy));
}

StringMap<TrophyModel>* TrophyManager::GetTrophies() const
{
    return UserManager::instance().Store(&UserModel::trophies);
}

TrophyModel* TrophyManager::GetTrophy(std::string_view trophyName, bool createIfEmpty) const
{
    StringMap<TrophyModel>* saved = GetTrophies();
    if (!saved)
        return nullptr;
    // The creating form adds a record with both tiers at 0 when the name is unknown; the other
    // returns null and leaves the model as it was.
    return createIfEmpty ? &(*saved)[trophyName] : saved->Find(trophyName);
}

TrophyEntry* TrophyManager::GetTrophyEntry(std::string_view trophyName) const
{
    return trophyEntriesByName.ValueOr(trophyName).get();
}

const TrophyManager::Entries& TrophyManager::GetTrophyEntriesByType(std::string_view trophyType) const
{
    // Gives callers a valid reference for a type that has no entries.
    static const Entries NONE;
    const Entries* entries = trophyEntriesByType.Find(trophyType);
    return entries ? *entries : NONE;
}

bool TrophyManager::HasUnclaimedTrophies(std::string_view trophyType) const
{
    return std::ranges::any_of(GetTrophyEntriesByType(trophyType), &TrophyEntry::HasUnclaimedRewards);
}

bool TrophyManager::HasNewTrophies(std::string_view trophyType) const
{
    return std::ranges::any_of(GetTrophyEntriesByType(trophyType), &TrophyEntry::isNew);
}

bool TrophyManager::ClaimTrophy(TrophyEntry& entry)
{
    std::optional<EconomyAnalyticsEvent> report = entry.PrepareClaimReport("trophy");
    // When nothing is owed, there is no save, no analytics event and no signal.
    if (!entry.ClaimRewards())
        return false;
    SessionManager::instance().SaveUser();
    if (report)
        AnalyticsHelper::TrackEvent(*report);
    trophiesUpdatedCallbacks();
    return true;
}

void TrophyManager::ClaimAllTrophies()
{
    for (const auto& [name, entry] : trophyEntriesByName)
        if (entry->HasUnclaimedRewards())
            ClaimTrophy(*entry);
}

void TrophyManager::Update()
{
    // IsRunning is tested first, so the timer is left alone while the manager is not running.
    if (IsRunning() && Time::Elapsed(m_intervalTimer, m_updateInterval))
        UpdateTrophies();
}

void TrophyManager::UpdateTrophies()
{
    // Collected over the whole pass, so the tutorial is tried once however many secret entries
    // were paid.
    bool secretClaimed = false;
    for (const auto& [type, entries] : trophyEntriesByType)
    {
        for (const auto& entry : entries)
            if (Advance(*entry) && entry->secret)
                secretClaimed = true;
        // Counted after the entries of this type have been raised and paid, so the sums include
        // both.
        Recount(type);
    }
    if (secretClaimed)
        TutorialManager::instance().TryTriggerTutorial(TutorialName::SECRET_UPGRADES);
    // Sent after the last recount, so listeners that read the counts get those of this pass.
    trophiesUpdatedCallbacks();
}

// Raises the entry as far as it has got. True when that paid it automatically.
bool TrophyManager::Advance(TrophyEntry& entry)
{
    // UpdateProgress rises by one tier at a time, so progress that meets three tiers at once takes
    // three rounds and announces each. The automatic claim below then pays all three together.
    while (entry.UpdateProgress())
        Announce(entry);
    // ClaimTrophy stands last because it pays; the earlier tests keep it from running for entries
    // that wait for the player.
    if (!entry.IsClaimedAutomatically() || !entry.HasUnclaimedRewards() || !ClaimTrophy(entry))
        return false;
    entry.SetIsNew();
    return true;
}

void TrophyManager::Recount(std::string_view trophyType)
{
    // Summed from zero and stored as a whole, which also replaces values put in through the
    // setters of the counts.
    TierCounts counts;
    for (const auto& entry : GetTrophyEntriesByType(trophyType))
        counts.Add(*entry);
    m_counts[trophyType] = counts;
}
}
