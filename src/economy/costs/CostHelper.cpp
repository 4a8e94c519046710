/*
 * Answers whether a price can be paid, takes the payment, works out how many times it can be paid
 * and describes it for display. The general functions look at the cost's type and hand over to the
 * resource or item variant, which asks ResourceManager or ItemManager for the holdings. Parameters
 * are read as text from the cost's dictionary on each call, and a missing one is logged and read
 * as empty, absent or 0. Paying doesn't report success, so a caller that needs to know has to ask
 * CanCoverCosts first.
 */
#include "economy/costs/CostHelper.h"

#include "bignum/BigIntegerUtil.h"
#include "core/assets/SpriteManager.h"
#include "core/config/ContentRanges.h"
#include "core/localization/LocalizationManager.h"
#include "core/text/StringUtil.h"
#include "economy/resources/ResourceManager.h"
#include "economy/stats/GameplayStat.h"
#include "items/ItemManager.h"

namespace landslide
{
namespace CostHelper
{
namespace
{
// Both the result for a price of nothing and the starting point when looking for the smallest
// count.
constexpr int UNLIMITED = std::numeric_limits<int>::max();

std::string ParameterText(const CostConfig& cost, std::string_view key)
{
    // A missing key, a list or an object gives an empty text; only a primitive value is converted.
    const Json* value = cost.parameters.if_contains(key);
    return value && value->is_primitive() ? FromJson<std::string>(*value) : "";
}

std::string TextOf(const CostConfig& cost, std::string_view key, std::string_view operation, std::string_view meaning)
{
    std::string text = ParameterText(cost, key);
    // A cost with no parameters at all gets a warning of its own, apart from one that lacks just
    // this key. Either way the caller receives an empty text.
    if (cost.parameters.empty())
        Log::Warning("{}: cost or parameters is null.", operation);
    else if (text.empty())
        Log::Warning("{}: unable to parse {}.", operation, meaning);
    return text;
}

std::optional<std::pair<std::string, BigInteger>> ResourceOf(const CostConfig& cost, std::string_view operation)
{
    // Type and amount are needed together, so callers get both or nothing. The two getters warn
    // for themselves as well, so one incomplete cost can log several lines.
    const std::string type = GetResourceType(cost);
    if (const auto amount = GetResourceAmount(cost); amount && !type.empty())
        return std::pair(type, *amount);
    Log::Warning("{}: empty resource type or amount.", operation);
    return std::nullopt;
}

std::string ItemOf(const CostConfig& cost, std::string_view operation)
{
    std::string name = GetName(cost);
    if (name.empty())
        Log::Warning("{}: empty item name.", operation);
    return name;
}

// Warns of a cost that is neither a resource nor an item.
bool IsKnown(const CostConfig& cost, std::string_view complaint)
{
    const bool known = cost.type == CostType::Resource || cost.type == CostType::Item;
    if (!known)
        Log::Warning("{} cost type {}", complaint, EnumName(cost.type));
    return known;
}

bool IsItem(const CostConfig& cost)
{
    return cost.type == CostType::Item;
}
}

bool CanCoverCosts(const Costs& costs, int count)
{
    // all_of is true for an empty list, so a price without costs is always covered.
    return std::ranges::all_of(costs, [count](const CostConfig& cost) { return CanCoverCost(cost, count); });
}

bool CanCoverCost(const CostConfig& cost, int count)
{
    // An unsupported type counts as covered here, and DeductCost takes nothing for it.
    // CanCoverPoliticianCost refuses such a cost, and MaxPurchasableFromCost gives 0.
    return !IsKnown(cost, "CanCoverCost: unsupport") ||
           (IsItem(cost) ? CanCoverItemCost : CanCoverResourceCost)(cost, count);
}

bool CanCoverResourceCost(const CostConfig& cost, int count)
{
    const auto price = ResourceOf(cost, "CanCoverResourceCost");
    return price && ResourceManager::instance().HasResourceAmount(price->first, price->second * count);
}

bool CanCoverItemCost(const CostConfig& cost, int count)
{
    const std::string item = ItemOf(cost, "CanCoverItemCost");
    // The product is made in 64 bits: 100000 times a count of 50000 is 5000000000, which would not
    // fit in an int.
    return !item.empty() && ItemManager::instance().GetItemCount(item) >= std::int64_t{count} * GetCount(cost);
}

bool CanCoverPoliticianCost(const CostConfig& cost, int count)
{
    // An item cost is compared with the caller's own number and the inventory is not asked: a cost
    // of 3 passes with 4 copies. For a resource cost, count multiplies the price as usual.
    return IsKnown(cost, "CanCoverCost: unsupport") &&
           (IsItem(cost) ? count >= GetCount(cost) : CanCoverResourceCost(cost, count));
}

void DeductCosts(const Costs& costs, int count)
{
    // The whole list is checked before anything is taken. The single deductions then skip their
    // check, because one that failed halfway would leave the price partly paid.
    if (CanCoverCosts(costs, count))
        for (const CostConfig& cost : costs)
            DeductCost(cost, count, true);
}

void DeductCost(const CostConfig& cost, int count, bool skipCostCheck)
{
    if ((skipCostCheck || CanCoverCost(cost, count)) && IsKnown(cost, "DeductCost: unsupport"))
        (IsItem(cost) ? DeductItemCost : DeductResourceCost)(cost, count);
}

void DeductResourceCost(const CostConfig& cost, int count)
{
    // The balance isn't checked at this level. DeductCost does that, unless it is told to skip it.
    if (const auto price = ResourceOf(cost, "DeductResourceCost"))
        ResourceManager::instance().ModifyResource(price->first, -price->second * count);
}

void DeductItemCost(const CostConfig& cost, int count)
{
    // The number to remove stops at the int range instead of wrapping round.
    if (const std::string item = ItemOf(cost, "DeductItemCost"); !item.empty())
        ItemManager::instance().RemoveItem(item, SaturatedProduct(count, GetCount(cost)));
}

int MaxPurchasableFromCosts(const Costs& costs)
{
    int most = costs.empty() ? 0 : UNLIMITED;
    // The scarcest cost decides: 500 of a resource at 100 each allow 5, 7 items at 2 each allow 3,
    // so the result is 3.
    for (const CostConfig& cost : costs)
        most = std::min(most, MaxPurchasableFromCost(cost));
    return std::max(most, 0);
}

int MaxPurchasableFromCost(const CostConfig& cost)
{
    if (!IsKnown(cost, "MaxPurchasableFromCost: unsupport"))
        return 0;
    return IsItem(cost) ? MaxPurchasableFromItemCost(cost) : MaxPurchasableFromResourceCost(cost);
}

int MaxPurchasableFromResourceCost(const CostConfig& cost)
{
    const auto price = ResourceOf(cost, "MaxPurchasableFromResourceCost");
    // A price of zero has to leave before the division below. An unreadable price gives 0, so
    // nothing can be bought with it.
    if (!price || price->second.IsZero())
        return price ? UNLIMITED : 0;
    // The quotient can be far larger than an int, so it is capped there.
    return SaturatedInt(ResourceManager::instance().GetResource(price->first) / price->second);
}

int MaxPurchasableFromItemCost(const CostConfig& cost)
{
    const std::string item = ItemOf(cost, "MaxPurchasableFromItemCost");
    if (item.empty())
        return 0;
    const int each = GetCount(cost);
    // A count that is missing or can't be parsed reads as 0 as well, and so sets no limit.
    return each == 0 ? UNLIMITED : ItemManager::instance().GetItemCount(item) / each;
}

bool ContainsResourceCostType(const CostConfig& cost, std::string_view resourceType)
{
    // The type is tested first, so item costs cause no warning about a missing resource type. An
    // empty resourceType is refused, or it would match a resource cost that names none.
    return cost.type == CostType::Resource && !resourceType.empty() && GetResourceType(cost) == resourceType;
}

bool ContainsResourceCostType(const Costs& costs, std::string_view resourceType)
{
    return std::ranges::any_of(costs,
                               [&](const CostConfig& cost) { return ContainsResourceCostType(cost, resourceType); });
}

std::string GetResourceType(const CostConfig& cost)
{
    return TextOf(cost, "resourceType", "GetResourceType", "resource type");
}

std::optional<BigInteger> GetResourceAmount(const CostConfig& cost)
{
    const std::string digits = TextOf(cost, "resourceAmount", "GetResourceAmount", "resource amount");
    // Absent and zero stay apart: without an amount ResourceOf gives no price, while an amount of
    // zero is a price of nothing.
    return digits.empty() ? std::nullopt : std::optional(BigInteger(digits));
}

std::string GetName(const CostConfig& cost)
{
    return TextOf(cost, "name", "GetName", "name");
}

int GetCount(const CostConfig& cost)
{
    return Strings::Parse<int>(TextOf(cost, "count", "GetCount", "count")).value_or(0);
}

Sprite GetCostIcon(const CostConfig& cost)
{
    if (!IsKnown(cost, "GetCostIcon: Unhandled"))
        return {};
    SpriteManager& sprites = SpriteManager::instance();
    return IsItem(cost) ? sprites.GetItemIcon(GetName(cost)) : sprites.GetResourceIcon(GetResourceType(cost));
}

std::string LocalizeCostName(const CostConfig& cost)
{
    if (!IsKnown(cost, "LocalizeCostName: Unhandled"))
        return "";
    LocalizationManager& texts = LocalizationManager::instance();
    return IsItem(cost) ? texts.GetItemName(GetName(cost)) : texts.GetResourceName(GetResourceType(cost));
}

std::string LocalizeCostAmount(const CostConfig& cost, int count)
{
    if (!IsKnown(cost, "LocalizeCostAmount: Unhandled"))
        return "";
    if (IsItem(cost))
        return StringUtil::AddCommasAtThousands(SaturatedProduct(count, GetCount(cost)));
    // The amount is multiplied before it is shortened, so the text shows the full price. A missing
    // amount shows as zero.
    return BigIntegerUtil::Abbreviate(GetResourceAmount(cost).value_or(0) * count);
}

std::string LocalizeCost(const CostConfig& cost)
{
    // The key comes from the type's name, such as "cost_Resource". An unsupported type is looked
    // up under its key too, but without values to fill in.
    const std::string key = "cost_" + EnumName(cost.type);
    if (!IsKnown(cost, "LocalizeCost: Unhandled"))
        return Localize(key);
    if (IsItem(cost))
        return Localize(key, {{"name", LocalizeCostName(cost)}, {"amount", LocalizeCostAmount(cost)}});
    const std::string resource =
        LocalizationManager::instance().GetResourceName(GetResourceType(cost), GetResourceAmount(cost).value_or(0));
    return Localize(key, {{"resource", resource}, {"amount", LocalizeCostAmount(cost)}});
}

std::string LocalizeCosts(const Costs& costs)
{
    std::string text;
    for (const CostConfig& cost : costs)
        text = StringUtil::AppendWithCommas(text, LocalizeCost(cost));
    return text;
}
}

// Read as the lookups read them, without their warnings: a value that is missing is warned of where it is used.
void CheckRecord(const CostConfig& cost)
{
    using namespace ContentRanges;
    // Each field is checked for its own type only: the amount for a resource cost, the count for
    // an item cost. A cost of type None passes whatever its parameters are.
    const std::string amount = CostHelper::ParameterText(cost, "resourceAmount");
    if (cost.type == CostType::Resource && !amount.empty())
        ReadInRange("resourceAmount", Json(amount), AMOUNT);
    // The lookups read any other count as 0, which makes the item free.
    if (const Json* count = cost.parameters.if_contains("count"); cost.type == CostType::Item && count)
        ReadInRange("count", *count, COUNT);
}
}
