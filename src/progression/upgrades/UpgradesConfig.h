#pragma once

#include "bignum/BigInteger.h"
#include "core/config/ContentRanges.h"
#include "engine/base/OrderedMap.h"
#include "engine/json/Json.h"
#include "rules/prerequisites/Prerequisites.h"

#include <optional>
#include <string>
#include <vector>

namespace landslide
{
enum class UpgradeGridItemType
{
    UpgradeGridItem,
    InfluencerGridItem,
};
BOOST_DESCRIBE_ENUM(UpgradeGridItemType, UpgradeGridItem, InfluencerGridItem)

struct UpgradesConfig
{
    Prerequisites buyAllPrereqs;
    // Raises every price from the first ascension on; 0 leaves them alone.
    BigInteger postAscensionCostMultiplier;
    // The list files in config/upgrades, in load order.
    std::vector<std::string> upgrades;
};
BOOST_DESCRIBE_STRUCT(UpgradesConfig, (), (buyAllPrereqs, postAscensionCostMultiplier, upgrades))
// Every price is multiplied by it, and a longer one slows every sum.
inline auto RangesOf(const UpgradesConfig*)
{
    return std::tuple{InRange(&UpgradesConfig::postAscensionCostMultiplier, ContentRanges::AMOUNT),
                      MostEntries(&UpgradesConfig::upgrades, 100)};
}

struct UpgradeItemConfig
{
    std::string name;
    // An upgrade without a cost is not for sale.
    std::optional<StringMap<BigInteger>> cost;
    bool secret = false;
    // Survives a retirement.
    bool permanent = false;
    Prerequisites prereqs;
    std::string effectType;
    Dictionary effectOptions;
    UpgradeGridItemType type = UpgradeGridItemType::UpgradeGridItem;

    // The price to show and to pay; empty without a cost.
    const StringMap<BigInteger>& adjustedCost() const;
    bool HasAdjustedCost() const;
    bool HasEventResourceCost() const;
    bool IsInfluencer() const { return type == UpgradeGridItemType::InfluencerGridItem; }
    bool HasRow() const { return !effectType.empty() || IsInfluencer(); }

    // Worked out on first use after an ascension.
    mutable std::optional<StringMap<BigInteger>> m_adjustedCost;
};
BOOST_DESCRIBE_STRUCT(UpgradeItemConfig, (), (name, cost, secret, permanent, prereqs, effectType, effectOptions, type))
// Each amount of the cost, before any is built: a negative one would pay the buyer.
void CheckWritten(const Dictionary& object, const UpgradeItemConfig*);
}
