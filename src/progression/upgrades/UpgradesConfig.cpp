/*
 * Works out what an upgrade costs. The written cost applies until the player has ascended in a
 * world that sets a factor; from then on a multiplied copy, kept in the record, is handed out
 * instead. The written amounts are range-checked separately, on the raw JSON.
 */
#include "progression/upgrades/UpgradesConfig.h"

#include "economy/resources/ResourceManager.h"
#include "progression/ascension/AscensionManager.h"
#include "progression/upgrades/UpgradeManager.h"

namespace landslide
{
namespace
{
// Null until the player has ascended in this world, and in one that sets no factor.
const BigInteger* CostFactorInForce()
{
    const auto& config = UpgradeManager::instance().config;
    // The config test comes first because the others are reached only with a configuration loaded.
    const bool inForce =
        config && config->postAscensionCostMultiplier > 0 && AscensionManager::instance().IsPostAscension();
    return inForce ? &config->postAscensionCostMultiplier : nullptr;
}
}

void CheckWritten(const Dictionary& object, const UpgradeItemConfig*)
{
    // A cost that is absent or not an object is passed over here; only the amounts inside an
    // object are checked.
    if (const Json* cost = detail::FindField(object, "cost"); cost && cost->is_object())
        for (const auto& [resource, amount] : cost->get_object())
            ReadInRange(fmt::format("The cost in {}", std::string_view(resource)), amount, ContentRanges::AMOUNT);
}

const StringMap<BigInteger>& UpgradeItemConfig::adjustedCost() const
{
    // The result is a reference, so the empty case needs a map that outlives the call.
    static const StringMap<BigInteger> NOTHING;
    const BigInteger* factor = CostFactorInForce();
    if (!cost || !factor)
        return cost ? *cost : NOTHING;
    // The copy is multiplied only when it is made: 100 with a factor of 3 gives 300, and later
    // calls return that 300 rather than 900.
    if (!m_adjustedCost)
        for (auto& [resource, amount] : m_adjustedCost.emplace(*cost))
            amount *= *factor;
    return *m_adjustedCost;
}

bool UpgradeItemConfig::HasAdjustedCost() const
{
    return cost || CostFactorInForce();
}

bool UpgradeItemConfig::HasEventResourceCost() const
{
    return cost && std::ranges::any_of(*cost, [](const auto& price)
                                       { return ResourceManager::instance().IsEventResource(price.first); });
}
}
