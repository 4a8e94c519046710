/*
 * Reads the parameters of rewards for the granters, limits and texts, with a default for what is
 * absent. Several types use the same keys, such as name and count, so most getters go through As,
 * which hands them an empty reward when the type is wrong. A mistaken call therefore warns and
 * gets the default instead of another type's value. Functions over whole lists test the type
 * first, since mixed lists are normal and should not warn.
 */
#include "rules/rewards/RewardHelper.h"

#include "core/config/DictParserUtil.h"
#include "economy/speedboost/InvestmentSpeedBoostManager.h"

namespace landslide
{
namespace RewardHelper
{
namespace
{
// The reward when it is of the type; else, after a warning, one with no parameters.
const RewardConfig& As(RewardType type, const RewardConfig& reward)
{
    // Static because a reference to it is returned; a local one would be gone by the time the
    // getter reads it.
    static const RewardConfig BLANK;
    if (reward.type != type)
        Log::Warning("Invalid reward");
    return reward.type == type ? reward : BLANK;
}

// Both types name their resource under resourceType, but only Resource has a single
// resourceAmount; a gamble numbers its amounts by option.
bool PaysResource(const RewardConfig& reward)
{
    return reward.type == RewardType::Resource || reward.type == RewardType::ResourceGambling;
}

bool HasSurpriseBoxParameter(const RewardConfig& reward, std::string_view key)
{
    // The chain logs just the first thing that is wrong, going from type to parameters to key. The
    // result is worked out separately below, so the logging can change without affecting it.
    if (reward.type != RewardType::SurpriseBoxPull)
        Log::Info("Trying to obtain reward name from reward type {} as SurpriseBoxPull type reward",
                  EnumName(reward.type));
    else if (reward.parameters.empty())
        Log::Info("Null reward parameters");
    else if (!reward.parameters.contains(key))
        Log::Info("Key '{}' missing in reward parameters", key);
    return reward.type == RewardType::SurpriseBoxPull && reward.parameters.contains(key);
}
}

std::string GetItemRewardName(const RewardConfig& reward)
{
    return As(RewardType::Item, reward).Text("name");
}

int GetItemRewardCount(const RewardConfig& reward)
{
    // A reward that leaves its count out brings one item. As the empty reward takes the same path,
    // a wrong type gives 1 as well, not 0.
    return As(RewardType::Item, reward).Number("count", 1);
}

std::string GetSpellRewardName(const RewardConfig& reward)
{
    return As(RewardType::Spell, reward).Text("name");
}

int GetSpellRewardCount(const RewardConfig& reward)
{
    return As(RewardType::Spell, reward).Number("count", 1);
}

std::string GetResourceRewardType(const RewardConfig& reward)
{
    // A gamble is let past As, which would warn about it and lose its resource. Any other type is
    // still sent through As for the warning and the empty reward.
    return (PaysResource(reward) ? reward : As(RewardType::Resource, reward)).Text("resourceType");
}

std::optional<BigInteger> GetResourceRewardAmount(const RewardConfig& reward)
{
    // Gambles are refused here, since their amount is settled only by a draw.
    // ApplyResourceGamblingReward wraps the drawn amount in a Resource reward, which then passes.
    return As(RewardType::Resource, reward).Amount("resourceAmount");
}

GameMode GetResourceRewardGameMode(const RewardConfig& reward)
{
    return EnumUtil::Parse<GameMode>(As(RewardType::Resource, reward).Text("gameMode"));
}

int GetTimeWarpRewardPeriod(const RewardConfig& reward)
{
    // An absent period gives 0, which ApplyTimeWarpReward turns down as less than 1.
    return As(RewardType::TimeWarp, reward).Number("period", 0);
}

std::string GetBankAccountDepositRewardName(const RewardConfig& reward)
{
    return As(RewardType::BankAccountDeposit, reward).Text("name");
}

std::optional<BigInteger> GetBankAccountDepositRewardAmount(const RewardConfig& reward)
{
    return As(RewardType::BankAccountDeposit, reward).Amount("amount");
}

std::string GetBankAccountWithdrawalRewardName(const RewardConfig& reward)
{
    return As(RewardType::BankAccountWithdrawal, reward).Text("name");
}

std::string GetGachaBoxNameFromReward(const RewardConfig& reward)
{
    return As(RewardType::PoliticianGachaBoxPull, reward).Text("name");
}

int GetPullRewardCount(const RewardConfig& reward)
{
    // Reads the same parameter as GetGachaBoxPullRewardAmount but defaults to 0. For a pull
    // without a count this gives 0 and the other gives 1, so the two cannot be swapped freely.
    return As(RewardType::PoliticianGachaBoxPull, reward).Number("count", 0);
}

int GetGachaBoxPullRewardAmount(const RewardConfig& reward)
{
    return As(RewardType::PoliticianGachaBoxPull, reward).Number("count", 1);
}

std::string GetPoliticianPullRewardName(const RewardConfig& reward)
{
    // Only adds a warning for a pull with no parameters at all; a wrong type is left to As, which
    // warns about it on the way to the name.
    if (reward.type == RewardType::PoliticianGachaBoxPull && reward.parameters.empty())
        Log::Warning("Reward parameter == null");
    return GetGachaBoxNameFromReward(reward);
}

std::string GetSurpriseBoxName(const RewardConfig& reward)
{
    // Has to come before the lookup with at below, which throws when the key is absent.
    if (!HasSurpriseBoxParameter(reward, "boxName"))
        return "";
    // Only logs. Text counts a value that is not a string as absent, so the return below needs no
    // case of its own.
    if (!reward.parameters.at("boxName").is_string())
        Log::Info("Result is not compatible with string type parsing");
    return reward.Text("boxName");
}

int GetSurpriseBoxPullAmount(const RewardConfig& reward)
{
    if (!HasSurpriseBoxParameter(reward, "pullAmount"))
        return 0;
    const int amount = reward.Number("pullAmount", 0);
    // Zero is also the fallback, so a written 0 is logged in the same way as a value that cannot
    // be read.
    if (amount == 0)
        Log::Info("Result is not compatible with int type parsing");
    return amount;
}

int GetTimeWarpPackRewardPeriod(const RewardConfig& reward)
{
    // The reward holds just the name of the pack, under the key string; period and amount come
    // from the pack itself. A null pack gives 0 here and in the getter below.
    const TimeWarpPack* pack =
        InvestmentSpeedBoostManager::instance().GetTimeWarpPack(As(RewardType::TimeWarpPack, reward).Text("string"));
    return pack ? pack->period : 0;
}

int GetTimeWarpPackRewardAmount(const RewardConfig& reward)
{
    const TimeWarpPack* pack =
        InvestmentSpeedBoostManager::instance().GetTimeWarpPack(As(RewardType::TimeWarpPack, reward).Text("string"));
    return pack ? pack->amount : 0;
}

std::string GetSpellRewardName(const Rewards& rewards)
{
    // Gives the first spell that has a name, passing over nameless ones. Testing the type first
    // keeps the getter from warning about every other reward in the list.
    for (const RewardConfig& reward : rewards)
        if (reward.type == RewardType::Spell && !GetSpellRewardName(reward).empty())
            return GetSpellRewardName(reward);
    return "";
}

std::string GetItemRewardNameOnIndex(const Rewards& rewards, int index)
{
    // Goes by place and not by type: if a spell stands at the index, its name is what comes back.
    return GetRewardParemeterOnIndex(rewards, index, "name");
}

std::string GetRewardParemeterOnIndex(const Rewards& rewards, int index, std::string_view parameter)
{
    // Both bounds are tested before the vector is indexed, which does no check itself. An empty
    // list fails for any index.
    if (index >= 0 && index < GetRewardsAmount(rewards))
        return rewards[index].Text(parameter);
    Log::Warning("Invalid reward");
    return "";
}

std::string GetRewardDialogTextKey(const RewardConfig& reward)
{
    return reward.Text("rewardTextKey");
}

int GetRewardsAmount(const Rewards& rewards)
{
    // Made signed so that callers can compare it with an int index; against an unsigned size, an
    // index of -1 would turn into a huge number.
    return static_cast<int>(rewards.size());
}

bool ContainsResourceRewardType(const RewardConfig& reward, std::string_view resourceType)
{
    // An empty resourceType matches nothing, not even a reward that names no resource itself.
    return PaysResource(reward) && !resourceType.empty() && GetResourceRewardType(reward) == resourceType;
}

bool ContainsResourceRewardType(const Rewards& rewards, std::string_view resourceType)
{
    return std::ranges::any_of(rewards,
                               [&](const RewardConfig& one) { return ContainsResourceRewardType(one, resourceType); });
}

// Adds up the rewards of each resource: 5 and 7 of one and 2 of another give 12 and 2. Gambles are
// left out, as their amount is not known before the draw.
StringMap<BigInteger> GetAllResourceRewardAmounts(const Rewards& rewards)
{
    StringMap<BigInteger> amounts;
    for (const RewardConfig& reward : rewards)
        if (reward.type == RewardType::Resource && !GetResourceRewardType(reward).empty())
            if (const BigInteger amount = GetResourceRewardAmount(reward).value_or(0); amount > 0)
                amounts[GetResourceRewardType(reward)] += amount;
    return amounts;
}
}
}
