#pragma once

#include "bignum/BigInteger.h"
#include "economy/costs/CostConfig.h"
#include "engine/resources/Assets.h"

namespace landslide
{
// Prices that are written as lists of costs. `count` is how many times the price is paid.
namespace CostHelper
{
bool CanCoverCosts(const Costs& costs, int count = 1);
bool CanCoverCost(const CostConfig& cost, int count = 1);
bool CanCoverResourceCost(const CostConfig& cost, int count = 1);
bool CanCoverItemCost(const CostConfig& cost, int count = 1);
// For an item cost, `count` is the number of copies that the caller holds.
bool CanCoverPoliticianCost(const CostConfig& cost, int count);

// All or nothing.
void DeductCosts(const Costs& costs, int count = 1);
void DeductCost(const CostConfig& cost, int count = 1, bool skipCostCheck = false);
void DeductResourceCost(const CostConfig& cost, int count = 1);
void DeductItemCost(const CostConfig& cost, int count = 1);

// No costs at all give 0; a cost of nothing gives the largest count there is.
int MaxPurchasableFromCosts(const Costs& costs);
int MaxPurchasableFromCost(const CostConfig& cost);
int MaxPurchasableFromResourceCost(const CostConfig& cost);
int MaxPurchasableFromItemCost(const CostConfig& cost);

bool ContainsResourceCostType(const CostConfig& cost, std::string_view resourceType);
bool ContainsResourceCostType(const Costs& costs, std::string_view resourceType);
std::string GetResourceType(const CostConfig& cost);
std::optional<BigInteger> GetResourceAmount(const CostConfig& cost);
std::string GetName(const CostConfig& cost);
int GetCount(const CostConfig& cost);

Sprite GetCostIcon(const CostConfig& cost);
std::string LocalizeCostName(const CostConfig& cost);
std::string LocalizeCostAmount(const CostConfig& cost, int count = 1);
std::string LocalizeCost(const CostConfig& cost);
std::string LocalizeCosts(const Costs& costs);
}
}
