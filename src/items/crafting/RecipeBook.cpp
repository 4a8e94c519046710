/*
 * Works out how often a recipe can be crafted and carries the craft out. LoadRecipes must have run
 * first; GetOffer then turns the selected amount into a state and a count to show, and CraftRecipe
 * checks the request again before Craft takes the costs and grants the rewards. Both cut the count
 * with CraftsThatFit, so the offer and the craft follow the same rule.
 */
#include "items/crafting/RecipeBook.h"

#include "economy/costs/CostHelper.h"
#include "engine/base/Math.h"
#include "liveops/events/UserEventManager.h"
#include "rules/prerequisites/PrerequisiteHelper.h"
#include "rules/rewards/RewardHelper.h"
#include "session/SessionManager.h"
#include "session/analytics/AnalyticsHelper.h"

namespace landslide
{
namespace
{
// A reward's limit counts copies or stacks, and one craft may grant several.
int CountGrantedBy(const RewardConfig& reward)
{
    if (reward.type == RewardType::Item)
        return RewardHelper::GetItemRewardCount(reward);
    return reward.type == RewardType::Spell ? RewardHelper::GetSpellRewardCount(reward) : 0;
}

// Rewards of the same item or spell share its room.
int CountGrantedAlike(const Rewards& rewards, const RewardConfig& reward)
{
    int count = 0;
    for (const RewardConfig& other : rewards)
        if (other.type == reward.type && other.Text("name") == reward.Text("name"))
            count = SaturatedSum(count, CountGrantedBy(other));
    // Other reward types count 0, and the floor of 1 keeps CraftsThatFit from dividing by zero.
    return std::max(count, 1);
}

// The tightest reward decides. If one craft grants the same item as 2 and 3 copies and its limit
// is 10, then 10 / 5 = 2 crafts fit. A recipe without rewards is not capped.
int CraftsThatFit(const CraftingRecipeConfig& recipe)
{
    int crafts = std::numeric_limits<int>::max();
    for (const RewardConfig& reward : recipe.rewards)
        crafts = std::min(crafts, RewardHelper::GetRewardLimit(reward) / CountGrantedAlike(recipe.rewards, reward));
    return crafts;
}

// An empty text means that the craft may go ahead. The null test must stay first, as the later
// ones read the recipe.
std::string_view ReasonNotToCraft(const CraftingRecipeConfig* recipe, int count)
{
    if (!recipe)
        return "Unable to craft recipe, recipe is null.";
    if (!recipe->IsActive())
        return "Unable to craft recipe, recipe is not active.";
    if (count < 1)
        return "Unable to craft recipe, count is <= 0.";
    if (!CostHelper::CanCoverCosts(recipe->costs, count))
        return "Unable to cover recipe costs.";
    return CraftsThatFit(*recipe) < 1 ? "Unable to craft recipe, its rewards are maxed out." : "";
}

std::optional<EconomyAnalyticsEvent> AnalyticsRecordOf(const CraftingRecipeConfig& recipe)
{
    if (!GameManager::InEvent())
        return EconomyAnalyticsEvent("Crafting", recipe.name, "");
    if (const auto& events = UserEventManager::instance(); events.HasActivatedEvent())
        return EconomyAnalyticsEvent("EventCrafting", recipe.name, events.activatedSchedule->name);
    // In an event mode with no activated event the craft still takes place, but goes unrecorded.
    return std::nullopt;
}
}

bool CraftingRecipeConfig::IsActive() const
{
    return PrerequisiteHelper::CheckPrerequisites(prereqs);
}

Task RecipeBook::LoadRecipes(std::shared_ptr<CraftingConfig> recipes)
{
    // The map points into the old config, so it is emptied before that config is let go.
    craftingRecipeConfigsByName.clear();
    craftIndex = 0;
    craftAmount = craftAmounts[0];
    config = std::move(recipes);
    co_await NextFrame();
    if (config)
        for (const CraftingRecipeConfig& recipe : config->recipes)
            craftingRecipeConfigsByName[recipe.name] = &recipe;
    co_await NextFrame();
}

bool RecipeBook::IsEnabled() const
{
    return config && PrerequisiteHelper::CheckPrerequisites(config->prereqs);
}

void RecipeBook::IncrementCraftAmount()
{
    // Wraps around: from the last of the five entries, (4 + 1) % 5 = 0 leads back to an amount of
    // 1.
    craftIndex = (craftIndex + 1) % static_cast<int>(craftAmounts.size());
    craftAmount = craftAmounts[static_cast<std::size_t>(craftIndex)];
    craftAmountUpdatedCallbacks();
}

CraftOffer RecipeBook::GetOffer(const CraftingRecipeConfig& recipe) const
{
    using enum CraftingRecipeState;
    if (!recipe.IsActive())
        return {PrereqsNotMet, 0};
    // CRAFT_MAX is a marker and not an amount. The floor of 1 makes a player who can afford none
    // see CannotCoverCost instead of Maxed.
    const int wanted =
        craftAmount == CRAFT_MAX ? std::max(CostHelper::MaxPurchasableFromCosts(recipe.costs), 1) : craftAmount;
    // With 20 selected and room for 12, the offer is 12 and only the costs of 12 must be covered.
    const int count = std::min(wanted, CraftsThatFit(recipe));
    if (count < 1)
        return {Maxed, 0};
    return {CostHelper::CanCoverCosts(recipe.costs, count) ? Craftable : CannotCoverCost, count};
}

void RecipeBook::CraftRecipe(const CraftingRecipeConfig* recipe, int count)
{
    // The costs are checked for the full count asked for, before it is cut to the room left.
    if (const std::string_view reason = ReasonNotToCraft(recipe, count); !reason.empty())
        Log::Warning("{}: {}", TypeName(typeid(*this)), reason);
    else
        Craft(*recipe, std::min(count, CraftsThatFit(*recipe)));
}

// The record is made first, so that it shows what the player held before the craft.
void RecipeBook::Craft(const CraftingRecipeConfig& recipe, int count)
{
    auto record = AnalyticsRecordOf(recipe);
    CostHelper::DeductCosts(recipe.costs, count);
    RewardHelper::ApplyRewards(recipe.rewards, count);
    // Saved after both steps, so that the costs and the rewards are stored together.
    SessionManager::instance().SaveUser();
    if (record)
        AnalyticsHelper::TrackEvent(*record);
    recipeCraftedCallbacks();
}
}
