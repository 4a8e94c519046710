/*
 * Works out a card's level, copies and upgrade price from the user's counters, the item counts and
 * the recipe for its rarity, and carries out the upgrade. The card stores no level or count of its
 * own, so each question reads the current values. CanUpgrade is the exception: it is a cached
 * answer, renewed at construction, after a level-up and by CheckIfCanEnableUpgrade. LevelUp takes
 * the payment, raises the counter and saves, in that order. Since it does not check the price,
 * callers go through CheckIfCanBuyUpgrade first.
 */
#include "politics/politicians/Politician.h"

#include "core/localization/LocalizationManager.h"
#include "economy/costs/CostHelper.h"
#include "economy/resources/ResourceManager.h"
#include "items/ItemManager.h"
#include "politics/politicians/PoliticianSystemConfig.h"
#include "session/SessionManager.h"
#include "session/analytics/AnalyticsHelper.h"
#include "session/user/UserManager.h"

namespace landslide
{
namespace
{
constexpr std::string_view LEVEL_COUNTER_PREFIX = "politician_";
constexpr std::string_view LEVEL_COUNTER_SUFFIX = "_level";

// A recipe's item cost names no item: it always means copies of the card itself.
bool IsCopiesCost(const CostConfig& cost)
{
    // A cost without the parameter gives null here and so does not count as copies.
    const Json* itemType = cost.parameters.if_contains("itemType");
    return cost.type == CostType::Item && itemType && *itemType == "Politician";
}
}

// Construction can change the user's data and ask for a save, so building a card is more than a
// lookup. A card without a recipe has a maximum of 0, so LevelUp returns at once and its level
// stays as it was.
Politician::Politician(const ItemConfig& config, std::shared_ptr<const PoliticianSystemConfig> politicianConfig)
    : itemConfig(config), LocalizedName(LocalizePoliticianName(config.name)),
      LocalizedDescription(LocalizePoliticianDescription(config.name)), m_politicianConfig(std::move(politicianConfig))
{
    if (GetLevel() < 1)
        LevelUp();
    if (IsStarter() && GetAmount() < 1)
        IncAmount();
    CheckIfCanEnableUpgrade();
}

std::string Politician::LocalizePoliticianName(std::string_view itemName)
{
    return Localize("politician_name_" + Strings::ToLower(itemName));
}

std::string Politician::LocalizePoliticianDescription(std::string_view itemName)
{
    return Localize("politician_description_" + Strings::ToLower(itemName));
}

const std::string& Politician::name() const
{
    return itemConfig.name;
}

bool Politician::IsStarter() const
{
    return itemConfig.type == ItemType::Candidate;
}

// The name is put in lower case, so names that differ only in case share one counter.
std::string Politician::LevelCounterOf(std::string_view cardName)
{
    return fmt::format("{}{}{}", LEVEL_COUNTER_PREFIX, Strings::ToLower(cardName), LEVEL_COUNTER_SUFFIX);
}

bool Politician::IsLevelCounter(std::string_view counter)
{
    // The strict size test demands at least one character between prefix and suffix, which are 11
    // and 6 long. "politician_level" has 16 characters and would pass both other tests, because
    // the underscore serves twice; "politician_a_level" has 18 and is accepted.
    return counter.size() > LEVEL_COUNTER_PREFIX.size() + LEVEL_COUNTER_SUFFIX.size() &&
           counter.starts_with(LEVEL_COUNTER_PREFIX) && counter.ends_with(LEVEL_COUNTER_SUFFIX);
}

std::string Politician::LevelCounter() const
{
    return LevelCounterOf(name());
}

int Politician::GetLevel() const
{
    return UserManager::instance().GetCounter(LevelCounter(), itemConfig.gameMode);
}

int Politician::GetAmount() const
{
    return ItemManager::instance().GetItemCount(itemConfig);
}

// Recipes are matched by rarity, not by card, so all cards of a rarity share one. Null when there
// is no config or no recipe of that name.
const PoliticianRecipeConfig* Politician::Recipe() const
{
    if (m_politicianConfig)
        for (const PoliticianRecipeConfig& recipe : m_politicianConfig->Recipes)
            if (recipe.name == itemConfig.rarity)
                return &recipe;
    return nullptr;
}

int Politician::GetMaxLevel() const
{
    // Comes before the recipe, so locked starters stop at level 1 whatever their rarity allows.
    // The 0 below, for a missing recipe, makes IsMaxLevel true and so blocks every upgrade.
    if (m_politicianConfig && m_politicianConfig->lockDefaultCandidateLevel && IsStarter())
        return 1;
    const PoliticianRecipeConfig* recipe = Recipe();
    return recipe ? recipe->maxLevel : 0;
}

const Costs& Politician::GetCurrentUpgradeCost() const
{
    // Static, because the method returns a reference and this empty list has to outlive the call.
    static const Costs none;
    const PoliticianRecipeConfig* recipe = Recipe();
    const int level = GetLevel();
    // costs[n] is the price of going from level n to n + 1: a card at level 3 pays costs[3] to
    // reach level 4. A maxed card or a list that is too short gives the empty list, not a read
    // past its end.
    return recipe && !IsMaxLevel() && level >= 0 && level < std::ssize(recipe->costs) ? recipe->costs[level] : none;
}

// Finds the first resource entry, which is the one that ConsumeAmount charges, or null when the
// level costs no resource.
const CostConfig* Politician::GetResourcesToUpgrade() const
{
    const Costs& costs = GetCurrentUpgradeCost();
    const auto cost = std::ranges::find(costs, CostType::Resource, &CostConfig::type);
    return cost == costs.end() ? nullptr : &*cost;
}

int Politician::GetCurrentAmountCost() const
{
    const Costs& costs = GetCurrentUpgradeCost();
    if (const auto cost = std::ranges::find_if(costs, IsCopiesCost); cost != costs.end())
        return CostHelper::GetCount(*cost);
    // A price without copies is logged and counts as 0, and so does the empty price of a maxed
    // card.
    Log::Warning("There is no a valid item type to get the amount");
    return 0;
}

bool Politician::CheckIfCanEnableUpgrade()
{
    // IsMaxLevel comes first, so a maxed card never asks for a price that does not exist.
    return CanUpgrade = !IsMaxLevel() && GetAmount() >= GetCurrentAmountCost();
}

bool Politician::CheckIfCanBuyUpgrade() const
{
    // Copies are settled by the first check, so the second lets every cost that is not a resource
    // pass.
    return CheckIfHaveEnoughPulls() &&
           std::ranges::all_of(
               GetCurrentUpgradeCost(), [](const CostConfig& cost)
               { return cost.type != CostType::Resource || CostHelper::CanCoverPoliticianCost(cost, 1); });
}

bool Politician::CheckIfHaveEnoughPulls() const
{
    const Costs& costs = GetCurrentUpgradeCost();
    // all_of is true for an empty list, so without this test a maxed card or one without a recipe
    // would seem affordable.
    return !costs.empty() &&
           std::ranges::all_of(
               costs, [this](const CostConfig& cost)
               { return cost.type != CostType::Item || CostHelper::CanCoverPoliticianCost(cost, GetAmount()); });
}

bool Politician::CheckAlignment(std::string_view alignment) const
{
    return Strings::EqualsIgnoreCase(alignment, itemConfig.alignment);
}

// The save comes last, so that none ever holds the payment without the level. Level 1 is made anew by any load.
void Politician::LevelUp()
{
    if (IsMaxLevel())
        return;
    const int newLevel = GetLevel() + 1;
    // Payment must come before the counter is raised, because the price is looked up by the
    // current level. Going from 3 to 4 pays costs[3]; with the counter already at 4 it would pay
    // costs[4].
    ConsumeAmount(newLevel);
    UserManager::instance().SetCounter(LevelCounter(), newLevel, itemConfig.gameMode);
    // Both the level and the copies have changed by now, so the cached answer is out of date.
    CheckIfCanEnableUpgrade();
    // The first level is a card's starting point and not an upgrade by the player, so it is not
    // tracked as one and makes do with an ordinary save.
    if (newLevel == 1)
        return SessionManager::instance().SaveUser();
    LevelUpEventTrack(newLevel);
    SessionManager::instance().SaveUserImmediately();
}

void Politician::ConsumeAmount(int newLevel)
{
    EconomyAnalyticsEvent report("Politician Upgrade", fmt::format("Politician {}, Level {}", name(), newLevel),
                                 "UpgradePanel");
    // A price without a resource skips this step, and one whose amount cannot be read charges 0.
    if (const CostConfig* price = GetResourcesToUpgrade())
        ResourceManager::instance().ModifyResource(CostHelper::GetResourceType(*price),
                                                   -CostHelper::GetResourceAmount(*price).value_or(0));
    AnalyticsHelper::TrackEvent(report);
    ItemManager::instance().SetItemCount(itemConfig, GetAmount() - GetCurrentAmountCost(), false);
}

void Politician::LevelUpEventTrack(int newLevel) const
{
    AnalyticsHelper::TrackEvent(
        PoliticianAnalyticsEvent("Upgrade", "+1 level to " + name(), "Politician Upgrade Panel"));
    SessionManager::instance().WritePlayerEventWhenSaved("Upgrade Politician",
                                                         {{"PoliticianName", name()}, {"Level", newLevel}});
}

void Politician::IncAmount()
{
    ItemManager::instance().AddItem(name(), 1, false);
}
}
