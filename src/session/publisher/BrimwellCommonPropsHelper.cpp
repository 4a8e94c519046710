/*
 * Builds the dictionary of player facts for analytics and keeps a copy of it as JSON text in local
 * storage. When the game is ready, GetCommonProps has TakeSnapshot run the Add functions over one
 * dictionary and stores the result. Before that it falls back on the stored copy, or on an empty
 * dictionary if there is none, and renews the experiment tag if it can. The device quality is
 * added last in both cases, so it is always current.
 */
#include "session/publisher/BrimwellCommonPropsHelper.h"

#include "core/assets/AssetBundleManager.h"
#include "core/diagnostics/QualitySettingsHelper.h"
#include "core/storage/LocalStorage.h"
#include "economy/resources/ResourceManager.h"
#include "economy/stats/StatConstants.h"
#include "engine/storage/Preferences.h"
#include "items/ItemManager.h"
#include "liveops/events/UserEventManager.h"
#include "liveops/experiments/ExperimentManager.h"
#include "politics/candidate/CandidateManager.h"
#include "politics/endorsements/EndorsementManager.h"
#include "politics/politicians/PoliticianManager.h"
#include "progression/leaderboards/AscensionLeaderboardManager.h"
#include "progression/leaderboards/ProgressionLeaderboardManager.h"
#include "session/backend/PlayFabManager.h"
#include "session/user/UserManager.h"
#include "shop/banks/BankManager.h"

namespace landslide
{
namespace
{
// The declaration, the reader and the writer share this key. Under another name, the snapshots
// already kept on devices would no longer be found.
constexpr std::string_view PREFERENCE_KEY = "commonProps";

// Brings a big number into an int by way of its text. Text that does not parse as an int gives the
// largest one, so 3000000000 is reported as 2147483647.
int Capped(const BigInteger& amount)
{
    return Strings::Parse<int>(amount.ToString()).value_or(std::numeric_limits<int>::max());
}

// What each key of the preferences may hold.
[[maybe_unused]] const bool DECLARED = Preferences::Declare(PREFERENCE_KEY, Preferences::Text(1 << 16));

int Balance(std::string_view resource)
{
    return Capped(ResourceManager::instance().GetResource(resource));
}

int Earned(std::string_view resource)
{
    return Capped(ResourceManager::instance().GetResourceAllTimeEarned(resource));
}

int Spent(std::string_view resource)
{
    return Capped(ResourceManager::instance().GetResourceAllTimeSpent(resource));
}

// A fact that does not apply keeps its key but holds an empty Json, which tells it from a real 0.
// The value is worked out by the caller even when it is then dropped.
Json OnlyIf(bool applies, int value)
{
    return applies ? Json(value) : Json();
}

void AddBalances(Dictionary& props)
{
    const EndorsementManager& endorsements = EndorsementManager::instance();
    props["hard_currency_balance"] = Balance(ResourceType::PREMIUM);
    props["soft_currency_2_balance"] = Balance(ResourceType::PRESTIGE);
    // The third soft currency is the endorsement points, which EndorsementManager counts itself,
    // so these do not go through Balance, Spent and Earned.
    props["soft_currency_3_balance"] = endorsements.GetAvailablePoints();
    props["soft_currency_3_spent"] = endorsements.spentPoints;
    props["soft_currency_3_earned"] = endorsements.totalPoints;
    props["num_endorsement"] = endorsements.GetAllEndorsementAmounts();
}

void AddCandidate(Dictionary& props)
{
    const CandidateManager& candidate = CandidateManager::instance();
    props["candidate_alignment"] = candidate.GetAlignment();
    props["candidate_gender"] = candidate.GetGender();
    props["candidate_level"] = candidate.GetCandidateLevel();
    // Both calls name GameMode::Default, so they report on the regular game even during an event:
    // the first over all time, the second for the current lifetime.
    props["candidate_level_regular"] = CandidateManager::GetAlltimeMaxCandidateLevel(GameMode::Default);
    props["candidate_level_curasc"] = CandidateManager::GetLifetimeMaxCandidateLevel(GameMode::Default);
}

void AddHistory(Dictionary& props)
{
    UserManager& users = UserManager::instance();
    props["ab_test_active"] = ExperimentManager::GetActiveExperimentsTag();
    props["ab_test"] = users.GetTag(AssetBundleManager::AB_TRACKING_DATA);
    props["num_prestige"] = Capped(users.GetSavedStatAllValue(StatConstants::STAT_RETIRE));
    props["num_prestige_curasc"] = Capped(users.GetSavedStatLifeValue(StatConstants::STAT_RETIRE));
    props["ascension_level"] = Capped(users.GetSavedStatAllValue(StatConstants::STAT_ASCEND));
    props["event_badges_earned"] = ItemManager::instance().eventBadgesCount;
    props["epic_points_earned"] = Balance(ResourceType::EPIC);
    props["epic_badges_earned"] = ItemManager::instance().GetItemCount("EpicBadge");
    props["hard_currency_earned"] = Earned(ResourceType::PREMIUM);
    props["hard_currency_spent"] = Spent(ResourceType::PREMIUM);
}

// Adds three keys for one currency, such as event_currency_2_balance. The choice is written out
// instead of using OnlyIf, so that the resource is looked up only during an event.
void AddEventCurrency(Dictionary& props, const std::string& name, std::string_view resource)
{
    const bool inEvent = GameManager::InEvent();
    props[name + "_balance"] = inEvent ? Json(Balance(resource)) : Json();
    props[name + "_spent"] = inEvent ? Json(Spent(resource)) : Json();
    props[name + "_earned"] = inEvent ? Json(Earned(resource)) : Json();
}

void AddEvent(Dictionary& props)
{
    // This asks for an eligible event, while the currencies below ask whether the player is in
    // one, so the level and the currencies need not be filled together.
    props["candidate_level_event"] = UserEventManager::instance().HasEligibleEvent()
                                         ? Json(CandidateManager::GetAlltimeMaxCandidateLevel(GameMode::UserEvent))
                                         : Json();
    AddEventCurrency(props, "event_currency", ResourceType::EVENT);
    AddEventCurrency(props, "event_currency_2", ResourceType::EVENT_UNCOMMON);
    AddEventCurrency(props, "event_currency_3", ResourceType::EVENT_RARE);
}

void AddAscensionCurrencies(Dictionary& props)
{
    using namespace ResourceType;
    const bool ascended = UserManager::instance().HasMadeAscension();
    int tier = 0;
    // The number in the key comes from the place in this list, so the order matters: the first
    // resource becomes ascension_currency_t1_balance, the fourth ascension_currency_t4_balance.
    for (const char* resource : {ASCENSION_TIER_1, ASCENSION_TIER_2, ASCENSION_TIER_3, ASCENSION_TIER_4})
        props[fmt::format("ascension_currency_t{}_balance", ++tier)] = OnlyIf(ascended, Balance(resource));
}

void AddBank(Dictionary& props)
{
    const BankManager& bank = BankManager::instance();
    // A disabled bank adds no key at all, while an enabled one with a missing or inactive account
    // adds the key with an empty Json.
    if (!bank.IsEnabled())
        return;
    const BankAccountConfig* account = bank.GetBankAccountConfig("banked_premium");
    props["banked_premium_bank_balance"] =
        account && account->IsActive() ? Json(Capped(bank.GetBankAccountAmount(account->name))) : Json();
}

// Places and tiers are reported counting from 1.
void AddLeaderboards(Dictionary& props)
{
    // Generic because the two boards are managers of different types. A board that is not
    // initialized yet gives -1, the same as no position, and so is reported as empty.
    const auto positionOn = [](const auto& board) { return board.initialized ? board.GetLoggedInUserPosition() : -1; };
    const ProgressionLeaderboardManager& progression = ProgressionLeaderboardManager::instance();
    const int byLevel = positionOn(progression);
    const int byAscension = positionOn(AscensionLeaderboardManager::instance());
    props["progression_leaderboard_position"] = OnlyIf(byLevel >= 0, byLevel + 1);
    // The tier is looked up before OnlyIf can drop it, so GetTierIndexFromPosition is also called
    // with -1. For position 0 in tier index 0, both the place and the tier are reported as 1.
    props["progression_leaderboard_tier"] = OnlyIf(byLevel >= 0, progression.GetTierIndexFromPosition(byLevel) + 1);
    props["ascension_leaderboard_position"] = OnlyIf(byAscension >= 0, byAscension + 1);
}

void AddPolitician(Dictionary& props)
{
    const PoliticianManager& politicians = PoliticianManager::instance();
    // With the system inactive or nobody selected, the four keys below are left out, not set to
    // empty.
    const PoliticianPtr selected = politicians.IsSystemActive() ? politicians.GetSelectedPolitician() : nullptr;
    if (!selected)
        return;
    props["candidate_name"] = selected->name();
    props["candidate_rarity"] = selected->itemConfig.rarity;
    props["candidate_rank"] = selected->GetLevel();
    props["candidate_rank_max"] = selected->GetMaxLevel();
}

Dictionary TakeSnapshot()
{
    Dictionary props{{"game_mode", GameManager::instance().GetGameModeCommonProps()},
                     {"playfab_id", PlayFabManager::instance().playFabId}};
    // The functions share one signature, which lets them stand in one list; a new one must match
    // it. No key is set by two of them, so their order does not change the values.
    for (const auto add : {AddBalances, AddCandidate, AddHistory, AddEvent, AddAscensionCurrencies, AddBank,
                           AddLeaderboards, AddPolitician})
        add(props);
    return props;
}
}

Dictionary BrimwellCommonPropsHelper::GetCommonProps()
{
    // Asked once, so that the choice of source and the decision to store cannot disagree.
    const bool ready = GameManager::IsReady();
    Dictionary props = ready ? TakeSnapshot() : GetCommonPropsFromPlayerPrefs().value_or(Dictionary());
    if (ready)
        SetCommonPropsInPlayerPrefs(props);
    // The kept snapshot is the last session's, and the variants may have changed since: they are named as they are
    // from the moment they are read, a little after the login.
    else if (const ExperimentManager* experiments = ExperimentManager::existing();
             experiments && experiments->initialized)
        props["ab_test_active"] = ExperimentManager::GetActiveExperimentsTag();
    props["device_quality"] = WriteJson(QualitySettingsHelper::GetCurrentDeviceQuality());
    return props;
}

// Most records find the snapshot unchanged, and need not wait for the disk.
void BrimwellCommonPropsHelper::SetCommonPropsInPlayerPrefs(const Dictionary& commonProps)
{
    if (const std::string text = FormatJson(commonProps); text != LocalStorage::Get(PREFERENCE_KEY, ""))
        LocalStorage::Set(PREFERENCE_KEY, text);
}

std::optional<Dictionary> BrimwellCommonPropsHelper::GetCommonPropsFromPlayerPrefs()
{
    // Stays empty when nothing is stored. The assignment comes only after Deserialize has
    // succeeded, so text that cannot be read leaves it empty too.
    std::optional<Dictionary> props;
    if (const std::string text = LocalStorage::Get(PREFERENCE_KEY, ""); !text.empty())
        Guarded([&] { props = Deserialize<Dictionary>(text); });
    return props;
}

void BrimwellCommonPropsHelper::RefreshCommonPropsInPlayerPrefs()
{
    // Unlike the write inside GetCommonProps, this one includes device_quality, which is added
    // only after that write.
    SetCommonPropsInPlayerPrefs(GetCommonProps());
}
}
