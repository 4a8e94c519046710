#pragma once

#include "core/lifecycle/GameMode.h"
#include "engine/base/Signal.h"
#include "engine/resources/Assets.h"
#include "rules/rewards/RewardConfig.h"

namespace landslide
{
// How a reward is to be granted.
struct RewardGrant
{
    // A daily sale grants what still fits under a limit; elsewhere too much is refused whole.
    static constexpr std::string_view DAILY_SALE = "UserEventDailySale";

    int count = 1;
    // When a spell's stacks start if none are queued, in Unix seconds; 0 starts them now.
    std::int64_t applyTimestamp = 0;
    bool applyEffect = true;
    std::string_view context;
};

// One outcome of a gamble.
struct GamblingRewardConfig
{
    float probability;
    BigInteger resourceAmount;
};

// The one place that pays rewards out and puts them into words.
namespace RewardHelper
{
inline Signal<> OnGachaPullRewardEnd;
inline Signal<> OnTimeWarpPackAdded;

using Grant = void (*)(const RewardConfig& reward, const RewardGrant& how);
// What stops a reward of the type that is paid by its own area, such as a bank account that does not exist; empty
// when nothing does.
using Check = std::string (*)(const RewardConfig& reward);
void Register(RewardType type, Grant grant, Check check = nullptr);
// Some area pays rewards of the type.
bool IsGranted(RewardType type);

// Neither saves.
void ApplyReward(const RewardConfig& reward, int count = 1, std::int64_t applyTimestamp = 0, bool applyEffect = true,
                 std::string_view context = "");
void ApplyRewards(const Rewards& rewards, int count = 1, std::int64_t applyTimestamp = 0, bool applyEffect = true,
                  std::string_view context = "");
void GachaPullRewardEnd();
void TimeWarpPackAdded();

// The room that is left for the reward's item or spell; the largest count there is for anything else.
int GetRewardLimit(const RewardConfig& reward);
int GetRewardsLimit(const Rewards& rewards);
int GetItemRewardLimit(const RewardConfig& reward);
int GetSpellRewardLimit(const RewardConfig& reward);
bool WithinItemRewardLimits(const RewardConfig& reward, int count = 1);
bool WithinSpellRewardLimits(const RewardConfig& reward);
bool IsMaxed(const RewardConfig& reward);
// Empty when the game can pay it; else what stops it, since paying it would fail, give nothing or give other than
// written: a type that pays nothing, a resource, item, spell or bank account that the game does not have, an amount,
// count or period that is not a whole number above zero written in digits alone, an amount longer than content may
// write, or a draw with no option of odds above zero or with one that pays nothing or has odds below zero. Every
// reader of a number has its own idea of "2+5e0", "abc" or "255e-1", so none of them is taken.
std::string WhyUnpayable(const RewardConfig& reward);
// Empty when the parameter, given or else not required, is a count in digits alone from `least` to `most`; else what
// is wrong with it.
std::string CountFault(const RewardConfig& reward, std::string_view key, bool required, int most, int least = 1);
// The first reward of a list that cannot be paid whole now, since the item store and the spells refuse more than fits:
// more of an item than its limit leaves room for, or more stacks of a spell than it can take. Rewards of one item or
// spell add up, as each is paid after the others.
struct NoRoom
{
    RewardConfig reward;
    int count = 0;
    int room = 0;
};
std::optional<NoRoom> FindNoRoom(const Rewards& rewards);

// Asked of a reward of another type, these warn and give their default.
std::string GetItemRewardName(const RewardConfig& reward);
int GetItemRewardCount(const RewardConfig& reward);
std::string GetSpellRewardName(const RewardConfig& reward);
int GetSpellRewardCount(const RewardConfig& reward);
std::string GetResourceRewardType(const RewardConfig& reward);
std::optional<BigInteger> GetResourceRewardAmount(const RewardConfig& reward);
GameMode GetResourceRewardGameMode(const RewardConfig& reward);
int GetTimeWarpRewardPeriod(const RewardConfig& reward);
std::string GetBankAccountDepositRewardName(const RewardConfig& reward);
std::optional<BigInteger> GetBankAccountDepositRewardAmount(const RewardConfig& reward);
std::string GetBankAccountWithdrawalRewardName(const RewardConfig& reward);
std::string GetGachaBoxNameFromReward(const RewardConfig& reward);
int GetPullRewardCount(const RewardConfig& reward);
int GetGachaBoxPullRewardAmount(const RewardConfig& reward);
std::string GetPoliticianPullRewardName(const RewardConfig& reward);
std::string GetSurpriseBoxName(const RewardConfig& reward);
int GetSurpriseBoxPullAmount(const RewardConfig& reward);
// The least likely first.
std::vector<GamblingRewardConfig> GamblingOptions(const RewardConfig& reward);
int GetTimeWarpPackRewardPeriod(const RewardConfig& reward);
int GetTimeWarpPackRewardAmount(const RewardConfig& reward);

std::string GetSpellRewardName(const Rewards& rewards);
std::string GetItemRewardNameOnIndex(const Rewards& rewards, int index);
std::string GetRewardParemeterOnIndex(const Rewards& rewards, int index, std::string_view parameter);
std::string GetRewardDialogTextKey(const RewardConfig& reward);
int GetRewardsAmount(const Rewards& rewards);
bool ContainsResourceRewardType(const RewardConfig& reward, std::string_view resourceType);
bool ContainsResourceRewardType(const Rewards& rewards, std::string_view resourceType);
StringMap<BigInteger> GetAllResourceRewardAmounts(const Rewards& rewards);

std::string LocalizeRewardName(const RewardConfig& reward);
std::string LocalizeRewardAmount(const RewardConfig& reward, int count = 1);
std::string LocalizeRewardDescription(const RewardConfig& reward);
std::string LocalizeRewardsDescription(const Rewards& rewards);
// An offer that pays its resource once for each pull left in a box says so with resourceMultiplier.
std::string LocalizeReward(const RewardConfig& reward, int resourceMultiplier = 1);
std::string LocalizeRewards(const Rewards& rewards);
// Each prize in bold, followed by what it does where there is more to say, so that no word reads as another's.
std::string LocalizePrizes(const Rewards& rewards);
Sprite GetRewardIcon(const RewardConfig& reward);
// Of the types that GetRewardIcon has an icon for; a list that shows others puts a picture of its own in their place.
bool HasRewardIcon(const RewardConfig& reward);

// Untranslated, for analytics.
std::string SummarizeReward(const RewardConfig& reward);
std::string SummarizeRewards(const Rewards& rewards);
}

// The types that pay into resources, items, spells and time; the others come with their features.
void RegisterRewards();
}
