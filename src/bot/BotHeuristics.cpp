/*
 * Turns the managers' prices, balances and stats into choices: one best purchase, a whole shopping
 * list, an endorsement skill, or whether to retire. Purchases are returned for the caller to make,
 * but crafting is done here, as the first step of planning the list. Investments and upgrades are
 * weighed apart: GetBestPurchase returns the first upgrade within reach before it rates an
 * investment, and GetBuyList lets upgrades draw on the budgets first. Amounts are compared as
 * doubles, so very large ones are approximate.
 */
#include "bot/BotHeuristics.h"

#include "bignum/BigIntegerUtil.h"
#include "economy/costs/CostHelper.h"
#include "economy/idle/IdleManager.h"
#include "economy/investments/InvestmentManager.h"
#include "economy/investments/InvestmentStats.h"
#include "economy/resources/ResourceManager.h"
#include "items/crafting/CraftingManager.h"
#include "politics/endorsements/EndorsementManager.h"
#include "progression/retirement/RetirementManager.h"
#include "progression/upgrades/UpgradeManager.h"
#include "rules/rewards/RewardHelper.h"

#include <ranges>

namespace landslide
{
namespace
{
// The ratios and running sums below need fractions. Above 2^53 a double cannot tell all
// neighbouring whole amounts apart.
double Roughly(const BigInteger& amount)
{
    return BigIntegerUtil::SlowConvertToDouble(amount);
}

double Held(std::string_view resource)
{
    return Roughly(ResourceManager::instance().GetResource(resource));
}

double PriceOfOne(const InvestmentItemConfig& investment)
{
    return Roughly(InvestmentManager::instance().GetInvestmentPurchaseCost(investment.name, 1));
}

const CraftingRecipeConfig* GetResourceCraftingRecipe(std::string_view source, std::string_view target)
{
    // A recipe with a second cost or reward is passed over, so that a craft spends nothing but the
    // source. Of several matches, the first in the map's order is taken.
    for (const auto& [name, recipe] : CraftingManager::instance().craftingRecipeConfigsByName)
        if (recipe->IsActive() && recipe->costs.size() == 1 && recipe->rewards.size() == 1 &&
            CostHelper::ContainsResourceCostType(recipe->costs, source) &&
            RewardHelper::ContainsResourceRewardType(recipe->rewards, target))
            return recipe;
    return nullptr;
}

void CraftResources()
{
    using namespace ResourceType;
    // The order counts: EVENT_UNCOMMON is crafted before its own step works out how much of it can
    // become EVENT_RARE.
    for (const auto& [source, target] :
         {std::pair(EVENT, EVENT_UNCOMMON), {EVENT_UNCOMMON, EVENT_RARE}, {ASCENSION_TIER_1, ASCENSION_TIER_2}})
    {
        const CraftingRecipeConfig* recipe = GetResourceCraftingRecipe(source, target);
        const int times = recipe ? CostHelper::MaxPurchasableFromCosts(recipe->costs) : 0;
        // A source that an unpurchased upgrade still costs is not crafted away.
        if (times > 0 && !UpgradeManager::instance().HasUnpurchasedUpgradeWithCostType(source))
            CraftingManager::instance().CraftRecipe(recipe, times);
    }
}

// Only the first resource that covers its part of the price is asked, and charged.
bool TakeFromBudget(StringMap<double>& budgets, const UpgradeItemConfig& upgrade)
{
    for (auto& [resource, budget] : budgets)
        if (const BigInteger* price = upgrade.adjustedCost().Find(resource); price && Roughly(*price) <= budget)
        {
            // Without this, two upgrades could be planned on the same money. From a budget of 100,
            // a price of 70 leaves 30, which no longer covers a price of 40.
            budget -= Roughly(*price);
            return true;
        }
    return false;
}
}

BotPurchaseOption GetBotPurchaseOptions::GetBestPurchase()
{
    // The first purchasable upgrade that is affordable, asking the prerequisites, the dearest test, last.
    const UpgradeManager& upgrades = UpgradeManager::instance();
    for (const UpgradeItemConfig* upgrade : upgrades.upgradeItemConfigs)
        if (upgrade->HasRow() && upgrade->HasAdjustedCost() &&
            ResourceManager::instance().HasResourceAmounts(upgrade->adjustedCost()) && upgrades.IsOnOffer(*upgrade))
            return {upgrade->name, 1, BotPurchaseOption::UPGRADE};

    const double income = GetCurrentDPS();
    BotPurchaseOption best;
    // Starting from zero with a strict comparison leaves out investments that add no income, and
    // keeps the first of equals.
    double bestEfficiency = 0;
    for (const InvestmentItemConfig* investment : InvestmentManager::instance().GetUnlockedInvestmentConfigs())
        if (CanAffordInvestment(income, Held(ResourceType::POINTS), *investment))
            if (const double efficiency = GetLobbyPurchaseEfficiency(*investment); efficiency > bestEfficiency)
            {
                bestEfficiency = efficiency;
                best.name = investment->name;
            }
    return best;
}

double GetBotPurchaseOptions::GetCurrentDPS()
{
    // CanAffordInvestment takes this as income per second.
    return Roughly(IdleManager::instance().CalculateTimeWarpPoints(1));
}

bool GetBotPurchaseOptions::CanAffordInvestment(double currentDPS, double currentMoney,
                                                const InvestmentItemConfig& investment)
{
    constexpr double PATIENCE_SECONDS = 20;
    const double missing = PriceOfOne(investment) - currentMoney;
    // The floor on income is tested before the division, so an income of zero never divides. At a
    // price of 150 with 100 in hand, an income of 5 needs 10 seconds and passes; an income of 2
    // needs 25 and fails.
    return missing <= 0 || (currentDPS >= 0.5 && missing / currentDPS <= PATIENCE_SECONDS);
}

double GetBotPurchaseOptions::GetLobbyPurchaseEfficiency(const InvestmentItemConfig& investment)
{
    const InvestmentManager& investments = InvestmentManager::instance();
    const int owned = investments.GetInvestmentAmount(investment.name);
    InvestmentBonusStat* income = InvestmentManager::GetBonusStat(investment.name);
    // Zero is never chosen by GetBestPurchase, so an investment at its maximum drops out.
    if (!income || owned >= investments.maxInvestmentAmount)
        return 0;
    // Income is divided by the production interval, and the interval is asked again for the next
    // amount, so a change in speed counts as gain too.
    const double now = Roughly(income->statValue()) / investments.GetProductionInterval(investment);
    const double next =
        Roughly(income->GetArbitraryStatValue(owned + 1)) / investments.GetProductionInterval(investment, owned + 1);
    // From 10 to 18 points over an interval of 2, at a price of 8, this gives (9 - 5) / 8 = 0.5.
    return (next - now) / PriceOfOne(investment);
}

std::vector<BotPurchaseOption> GetBotBuyMax::GetBuyList()
{
    using namespace ResourceType;
    // Has to come before the budgets are read, or they would still hold what the crafting spends.
    CraftResources();
    StringMap<double> budgets;
    // An upgrade whose price names none of these resources finds no budget, and stays out of the
    // plan.
    for (const char* resource : {POINTS, EVENT, EVENT_UNCOMMON, EVENT_RARE})
        budgets[resource] = Held(resource);

    std::vector<BotPurchaseOption> plan;
    for (const UpgradeItemConfig* upgrade : UpgradeManager::instance().GetPurchasableUpgradeItemConfigs())
        if (TakeFromBudget(budgets, *upgrade))
            plan.push_back({upgrade->name, 1, BotPurchaseOption::UPGRADE});
    const InvestmentManager::Configs unlocked = InvestmentManager::instance().GetUnlockedInvestmentConfigs();
    // Runs from the last unlocked investment to the first. Each takes as many units as the
    // remaining points cover, so the later ones in the list have first claim and the earlier ones
    // get the rest.
    for (auto investment = unlocked.rbegin(); investment != unlocked.rend(); ++investment)
        if (const auto [quantity, cost] = GetMaxPurchasableAmount(**investment, budgets[POINTS]); quantity > 0)
        {
            plan.push_back({(*investment)->name, quantity});
            budgets[POINTS] -= cost;
        }
    return plan;
}

GetBotBuyMax::MaxPurchasableResult GetBotBuyMax::GetMaxPurchasableAmount(const InvestmentItemConfig& investment,
                                                                         double pointsAvailable)
{
    const InvestmentManager& investments = InvestmentManager::instance();
    InvestmentCostStat* prices = InvestmentManager::GetCostStat(investment.name);
    MaxPurchasableResult result;
    // Each unit has its own price, so they are added one at a time from the first that is not
    // owned. With 3 owned, 30 points, and units 4, 5 and 6 at 10, 12 and 15, the totals are 10, 22
    // and 37: the result is 2 units for 22. Without a cost stat it is none for 0.
    for (int unit = investments.GetInvestmentAmount(investment.name) + 1;
         prices && unit <= investments.maxInvestmentAmount; ++unit)
    {
        const double total = result.cost + Roughly(prices->CalculateInvestmentTierCost(unit));
        if (total > pointsAvailable)
            break;
        result = {result.quantity + 1, total};
    }
    return result;
}

const EndorsementSkillConfig* GetBotEndorsements::GetBestPurchaseable()
{
    const EndorsementManager& endorsements = EndorsementManager::instance();
    // The current level is the index of the next level's price: at level 2 that is levels[2], the
    // third entry.
    const auto price = [&](const EndorsementSkillConfig& skill)
    { return skill.levels[endorsements.GetEndorsementSkillLevel(skill.name)]; };
    const EndorsementSkillConfig* best = nullptr;
    // Of equal prices the last one found wins. The result is null when no skill can go up.
    for (const EndorsementConfig* endorsement : endorsements.GetAvailableEndorsementConfigs())
        for (const EndorsementSkillConfig& skill : endorsement->skills)
            if (endorsements.CanSkillUpEndorsementSkill(skill) && (!best || price(skill) >= price(*best)))
                best = &skill;
    return best;
}

bool GetBotShouldRetire::ShouldRetire(int firstRetire, float retireMulti)
{
    RetirementManager& retirement = RetirementManager::instance();
    // Brings prestigeInBank up to date before it is read below.
    retirement.ComputeBankedPrestige();
    const double owned = Held(ResourceType::PRESTIGE);
    const double bank = Roughly(retirement.prestigeInBank);
    // Without prestige the bank alone must reach firstRetire, and a firstRetire below 1 rules that
    // out. Afterwards the total must grow by the factor: with 200 owned and a factor of 1.5, a
    // bank of 100 is just enough, as 300 >= 300.
    return owned <= 0 ? firstRetire >= 1 && bank >= firstRetire
                      : retireMulti > 0 && owned + bank >= retireMulti * owned;
}
}
