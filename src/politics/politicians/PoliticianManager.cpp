/*
 * Keeps the list of politician cards, applies the effects of those the player owns, and handles
 * the box pulls that are owed. Initialize loads the config, builds the cards from it and then
 * applies effects, so that order must hold. Changing the card in use and pulling boxes both lead
 * to RefreshPoliticiansEffects, which removes what m_appliedEffects records and applies everything
 * anew. Pending pulls are stored with the user: GrantPoliticianBoxReward adds them, GetGachaPull
 * spends them, and an election may bring up a reminder. The config can be null, and the system
 * then counts as inactive.
 */
#include "politics/politicians/PoliticianManager.h"

#include "core/assets/ArchetypeManager.h"
#include "core/lifecycle/GameConfig.h"
#include "core/localization/LocalizationManager.h"
#include "economy/effects/EffectManager.h"
#include "items/ItemManager.h"
#include "items/equipment/EnchantmentManager.h"
#include "liveops/events/ModeConfig.h"
#include "politics/candidate/CandidateManager.h"
#include "politics/candidate/views/CandidateDialog.h"
#include "politics/politicians/PoliticianEvents.h"
#include "politics/politicians/PoliticianSystemConfig.h"
#include "rules/prerequisites/PrerequisiteHelper.h"
#include "session/SessionManager.h"
#include "session/analytics/AnalyticsHelper.h"
#include "session/user/UserManager.h"
#include "shop/boxes/GachaBoxManager.h"
#include "tutorials/narrator/AnnouncementDialog.h"
#include "ui/dialogs/DialogManager.h"

namespace landslide
{
namespace
{
constexpr float PENDING_PULL_ALERT_DELAY = 1;

// In some live events equipment takes the politicians' place.
bool AreEnchantmentsEnabled()
{
    return EnchantmentManager::instance().IsEnabled();
}
}

std::shared_ptr<PoliticianSystemConfig> UserEventTemplateConfig::GetPoliticianConfig() const
{
    return GetOptionalConfig<PoliticianSystemConfig>(politicians);
}

Task PoliticianManager::PreInitialize()
{
    co_await NextFrame();
}

Task PoliticianManager::Initialize()
{
    if (!WarnIfInitialized())
    {
        // Effects still recorded from before must be taken back first, or they would stay in force
        // beside the new ones.
        RemovePoliticianEffects();
        // The cards take a share of this config when they are built, so it has to be loaded before
        // they are.
        config = GetPoliticianConfig();
        PopulatePoliticians();
        // IsSystemActive stands first so that its flag is stored even when equipment takes over.
        if (IsSystemActive() && !(GameManager::InEvent() && AreEnchantmentsEnabled()))
            RefreshPoliticiansEffects();
        initialized = true;
        co_await NextFrame();
    }
    // Runs on a repeated call too, which is harmless because Subscribe replaces its own listeners.
    Subscribe();
}

void PoliticianManager::Subscribe()
{
    // Leaves one listener of this manager per signal however often Subscribe runs; a second
    // listener added this way to the same signal would push out the first. The listener itself
    // fires each time, not just once.
    const auto once = [this](auto& signal, auto listener)
    {
        signal.RemoveAll(this);
        signal.Add(this, listener);
    };
    GachaBoxManager& boxes = GachaBoxManager::instance();
    once(CandidateManager::instance().onCandidateElectedCallbacks, &PoliticianManager::OnCandidateElected);
    once(boxes.gachaBoxPulledCallbacks, &PoliticianManager::RefreshPoliticiansEffects);
    once(boxes.OnCompletionItemPulled, &PoliticianManager::RefreshPoliticiansEffects);
    once(boxes.GachaBoxItemAwarded, &PoliticianManager::OnGachaBoxItemAwarded);
}

// Besides answering, this writes the result to the user's flag. CheckIfPoliticianSystemIsActive
// gives the same answer without writing.
bool PoliticianManager::IsSystemActive() const
{
    const bool active = CheckIfPoliticianSystemIsActive();
    UserManager::instance().SetFlag(ACTIVE_FLAG, active);
    return active;
}

bool PoliticianManager::CheckIfPoliticianSystemIsActive() const
{
    return config && PrerequisiteHelper::CheckPrerequisites(config->prereqs);
}

std::shared_ptr<PoliticianSystemConfig> PoliticianManager::GetPoliticianConfig()
{
    return LoadModeConfig("politicians", &UserEventTemplateConfig::GetPoliticianConfig);
}

// Builds new cards from the available items. Views that hold a PoliticianPtr keep their old card
// alive, but it is no longer in this list.
void PoliticianManager::PopulatePoliticians()
{
    politicians.clear();
    for (const ItemConfig* item :
         ItemManager::instance().GetAvailableItemConfigs({ItemType::Politician, ItemType::Candidate}))
        politicians.push_back(std::make_shared<Politician>(*item, config));
}

PoliticianPtr PoliticianManager::GetPoliticianByName(std::string_view name) const
{
    // Unlike the level counters, this match is exact, including case. Null when no card has the
    // name.
    const auto card = std::ranges::find(politicians, name, &Politician::name);
    return card == politicians.end() ? nullptr : *card;
}

PoliticianPtr PoliticianManager::GetPoliticianByConfig(const ItemConfig& item) const
{
    // Compares addresses, so the item must be the very config the card was built from; an equal
    // copy finds nothing.
    const auto card = std::ranges::find(politicians, &item, [](const PoliticianPtr& one) { return &one->itemConfig; });
    return card == politicians.end() ? nullptr : *card;
}

PoliticianPtr PoliticianManager::GetSelectedPolitician() const
{
    // Null when the tag names no card in the current list, so callers have to check.
    return GetPoliticianByName(UserManager::instance().GetTag(SELECTED_TAG));
}

void PoliticianManager::SetSelectedPolitician(const Politician& politician)
{
    UserManager::instance().SetTag(SELECTED_TAG, politician.name());
}

void PoliticianManager::UsePolitician(const PoliticianPtr& politician)
{
    if (!politician)
        return Log::Info("Can not Change the politician. null result");
    // The choice has to be stored before the refresh below, which reads it back to decide which
    // card counts double.
    SetSelectedPolitician(*politician);
    AnalyticsHelper::TrackEvent(PoliticianAnalyticsEvent("Equip", politician->name(), "Select Politican Panel"));
    if (IsSystemActive())
        RefreshPoliticiansEffects();
    PoliticianEvents::UsingNewPolitician();
    if (CandidateDialog::instance)
        CandidateDialog::instance->ActiveSelectPolicianPanel(false);
}

// An event's cards are named "<world>_<figure>".
Template PoliticianManager::GetPoliticianAnimationTemplate(const Politician& politician)
{
    std::string key = Strings::ToLower(politician.name());
    // In an event "moon_Rocky" becomes "moon_rocky" and gives the key "politician_rocky".
    // Starters, and names without an underscore, keep the whole name.
    if (const auto parts = Strings::Split(key, '_');
        GameManager::InEvent() && !politician.IsStarter() && parts.size() > 1)
        key = parts[1];
    return ArchetypeManager::instance().GetArchetype("politician_" + key, true);
}

void PoliticianManager::RefreshPoliticiansEffects()
{
    // Removing first keeps repeated calls from stacking effects, and also means that an inactive
    // system ends up with none.
    RemovePoliticianEffects();
    if (!CheckIfPoliticianSystemIsActive())
        return;
    // May be null; then no card equals it and none counts double.
    const PoliticianPtr selected = GetSelectedPolitician();
    for (const PoliticianPtr& politician : politicians)
        if (const int strength = StrengthOf(*politician, politician == selected); strength > 0)
            if (Effects effects = ItemManager::ApplyPoliticianItemEffects(politician->itemConfig, strength);
                !effects.empty())
                m_appliedEffects.push_back(std::move(effects));
}

// The card in use counts double; the others work for their own side only.
int PoliticianManager::StrengthOf(const Politician& politician, bool selected)
{
    // Comes before the selected case, so a card that the player does not own gives nothing even
    // when it is the one in use.
    if (!politician.CheckIfShouldBeEnable())
        return 0;
    // A card at level 3 gives 6 when selected, whatever its alignment. Otherwise it gives 3 if it
    // helps and 0 if not.
    if (selected)
        return 2 * politician.GetLevel();
    const bool helps = GameManager::GetConfig()->applyEffectsFromAllAlignments ||
                       politician.CheckAlignment(CandidateManager::instance().GetAlignment());
    return helps ? politician.GetLevel() : 0;
}

void PoliticianManager::RemovePoliticianEffects()
{
    // The exchange empties the member before the first removal, so each set of effects is handed
    // back once even if this method were called again during the loop.
    for (Effects& effects : std::exchange(m_appliedEffects, {}))
        EffectManager::instance().RemoveEffects(std::move(effects));
}

void PoliticianManager::GrantPoliticianBoxReward(const RewardConfig& reward, int candidateLevel) const
{
    UserManager& user = UserManager::instance();
    const std::string box = reward.Text("name");
    // The mark is kept per level and box, so a second reward of the same box at the same level
    // adds nothing. An inactive system returns before marking, which leaves the reward open for a
    // later call.
    if (!IsSystemActive() || user.GetMilestoneRewardApplied(candidateLevel, box))
        return;
    user.SetMilestoneRewardApplied(candidateLevel, box, true);
    // The sum saturates, so a huge count stops at the limit instead of overflowing, and a reward
    // without a count adds 0.
    user.SetPendingPull(box, SaturatedSum(user.GetPendingPull(box), reward.Number("count", 0)));
}

// Adds up the pulls of all boxes, known or not. No pending record at all gives 0.
int PoliticianManager::CalculatePendingPulls()
{
    int total = 0;
    if (const StringMap<int>* pending = UserManager::instance().GetPendingPulls())
        for (const auto& [box, pulls] : *pending)
            total = SaturatedSum(total, pulls);
    return total;
}

void PoliticianManager::OnClickPoliticianButton()
{
    if (IsPullPending())
        GetGachaPull();
}

// Pulls of a box that is unknown stay owed.
void PoliticianManager::GetGachaPull()
{
    GachaBoxManager& boxes = GachaBoxManager::instance();
    const StringMap<int>* owed = UserManager::instance().GetPendingPulls();
    // The conditional makes a copy of the map, and the loop needs it: SetPendingPull below changes
    // the user's own record, which would be unsafe to do while walking through it.
    for (const auto& [name, pulls] : owed ? *owed : StringMap<int>())
    {
        const GachaBoxConfig* box = boxes.GetGachaBoxConfig(name);
        if (!box)
            Log::Info("Box Null: {}", name);
        else if (pulls > 0)
        {
            // The debt is cleared before the pull, so anything that reads the pending pulls during
            // it no longer finds these and cannot pay them out twice.
            UserManager::instance().SetPendingPull(name, 0);
            boxes.PullGachaBox(box, pulls);
        }
    }
    RefreshPoliticiansEffects();
}

void PoliticianManager::OnCandidateElected()
{
    // When equipment takes the politicians' place there is no reminder, and the active flag is not
    // written either.
    if (!AreEnchantmentsEnabled() && IsSystemActive())
        CalculatePulls();
}

void PoliticianManager::CalculatePulls()
{
    // The total over all boxes counts, and reaching the threshold is enough: with an alert at 5,
    // boxes owing 3 and 2 bring up the dialog.
    if (config && CalculatePendingPulls() >= config->PendingPullAlert)
        StartTask(ShowDialogForPendingPulls());
}

Task PoliticianManager::ShowDialogForPendingPulls()
{
    // Waits a moment after the election before the announcement opens.
    co_await Seconds(PENDING_PULL_ALERT_DELAY);
    DialogManager::Open<AnnouncementDialog>(NarratorState::idle, Localize("politician_pending_pulls_alert"), false,
                                            true, nullptr, true, false);
}

void PoliticianManager::OnGachaBoxItemAwarded(const std::string& gachaBoxName,
                                              const std::vector<RewardConfig>& rewardConfigs, int amount) const
{
    // This listener only reports. The name lookup narrows the item rewards to those that have a
    // card here, so other items from the same box are passed over.
    for (const RewardConfig& reward : rewardConfigs)
        if (const std::string name = reward.Text("name"); reward.type == RewardType::Item && GetPoliticianByName(name))
        {
            AnalyticsHelper::TrackEvent(
                PoliticianAnalyticsEvent("Pulled Politician", fmt::format("+{} pulled {}", amount, name),
                                         fmt::format("Pulled from '{}' Gacha Box", gachaBoxName)));
            SessionManager::instance().WritePlayerEventWhenSaved("PulledPolitician",
                                                                 {{"PoliticianName", name}, {"Amount", amount}});
        }
}
}
