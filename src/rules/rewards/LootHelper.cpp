/*
 * Picks one entry of a loot table by weight and turns it into a resource reward, which is returned
 * and not granted here. RollForReward draws the entry and hands it to GetReward, which chooses a
 * builder by loot type. Each builder reads its parameters through the public getters, refuses
 * unusable values with a warning and an empty optional, and otherwise returns the reward. A caller
 * must therefore expect no reward even from a successful draw.
 */
#include "rules/rewards/LootHelper.h"

#include "bignum/BigIntegerUtil.h"
#include "economy/idle/IdleManager.h"
#include "economy/resources/ResourcesConfig.h"
#include "engine/time/Random.h"
#include "progression/retirement/RetirementManager.h"

namespace landslide
{
namespace LootHelper
{
namespace
{
// An entry's parameters read like a reward's.
RewardConfig ParametersOf(LootType type, const LootConfig& loot)
{
    if (loot.type != type)
        Log::Warning("Invalid loot");
    // On a mismatch the empty dictionary makes the getters fall back to their defaults, so another
    // type's parameters are never read by mistake.
    return {RewardType::None, loot.type == type ? loot.parameters : Dictionary()};
}

// Returns nullopt_t, which converts to an empty optional, so a caller can log and give up in one
// return statement.
template<class Value>
std::nullopt_t Invalid(std::string_view what, const Value& value)
{
    Log::Warning("Invalid {} {}", what, value);
    return std::nullopt;
}

RewardConfig AtLeastOne(const LootConfig& loot, std::string_view resourceType, const BigInteger& computed)
{
    // Only an exact zero is raised: an empty bank with a multiplier of 0.5 still pays 1.
    const BigInteger amount = computed.IsZero() ? 1 : computed;
    Log::Info("{} {}", EnumName(loot.type), BigIntegerUtil::Abbreviate(amount));
    return RewardConfig::OfResource(resourceType, amount);
}

std::optional<RewardConfig> GetBankedPrestigeReward(const LootConfig& loot)
{
    const float multiplier = GetBankedPrestigeRewardMultiplier(loot);
    if (multiplier <= 0)
        return Invalid("BankedPrestige multiplier", multiplier);
    return AtLeastOne(loot, ResourceType::PRESTIGE,
                      BigInteger::Multiply(RetirementManager::instance().prestigeInBank, multiplier));
}

std::optional<RewardConfig> GetResourceReward(const LootConfig& loot)
{
    const std::string type = GetResourceRewardType(loot);
    // A missing amount becomes 0, so the check below refuses it together with zero and negative
    // ones.
    const BigInteger amount = GetResourceRewardAmount(loot).value_or(0);
    if (type.empty())
        return Invalid("Resource type", type);
    if (amount <= 0)
        return Invalid("Resource amount", amount);
    Log::Info("Resource {} {}", BigIntegerUtil::Abbreviate(amount), type);
    return RewardConfig::OfResource(type, amount);
}

std::optional<RewardConfig> GetTimeWarpReward(const LootConfig& loot)
{
    const int period = GetTimeWarpRewardPeriod(loot);
    if (period < 1)
        return Invalid("TimeWarp period", period);
    return AtLeastOne(loot, ResourceType::POINTS, IdleManager::instance().CalculateTimeWarpPoints(period));
}
}

std::optional<RewardConfig> RollForReward(const LootTableConfig& lootTable)
{
    float total = 0;
    for (const LootConfig& loot : lootTable.loots)
        total += std::max(loot.odds, 0.0f);
    // With weights 1, -2 and 3 the total is 4; a random value of 0.5 gives 2, which passes the
    // first entry's sum of 1 and lands on the third.
    const float target = total * Random::Value();

    float sum = 0;
    for (const LootConfig& loot : lootTable.loots)
    {
        if (loot.odds <= 0)
            continue;
        sum += loot.odds;
        // Both loops add the same positive weights in the same order, so the last sum equals the
        // total exactly. The second test thus lets an entry win even if the target comes out equal
        // to the total.
        if (target < sum || sum == total)
            return GetReward(loot);
    }
    // Reached when no entry has a positive weight, as in an empty table.
    Log::Error("Failed to roll for loot from table {} with a roll of {}", lootTable.name, target);
    return std::nullopt;
}

std::optional<RewardConfig> GetReward(const LootConfig& loot)
{
    switch (loot.type)
    {
    case LootType::BankedPrestige:
        return GetBankedPrestigeReward(loot);
    case LootType::Resource:
        return GetResourceReward(loot);
    case LootType::TimeWarp:
        return GetTimeWarpReward(loot);
    default:
        Log::Warning("Unhandled loot type {}", EnumName(loot.type));
        return std::nullopt;
    }
}

float GetBankedPrestigeRewardMultiplier(const LootConfig& loot)
{
    // Kept as a local because the reference below points into its parameters.
    RewardConfig entry = ParametersOf(LootType::BankedPrestige, loot);
    const Json& multiplier = entry.parameters["multiplier"];
    return multiplier.is_primitive() ? Strings::Parse<float>(FromJson<std::string>(multiplier)).value_or(0) : 0;
}

std::string GetResourceRewardType(const LootConfig& loot)
{
    return ParametersOf(LootType::Resource, loot).Text("resourceType");
}

std::optional<BigInteger> GetResourceRewardAmount(const LootConfig& loot)
{
    return ParametersOf(LootType::Resource, loot).Amount("resourceAmount");
}

int GetTimeWarpRewardPeriod(const LootConfig& loot)
{
    return ParametersOf(LootType::TimeWarp, loot).Number("period", 0);
}
}
}
