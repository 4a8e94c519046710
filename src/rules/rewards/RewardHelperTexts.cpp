/*
 * Puts rewards into words and icons: localized texts for the player and plain summaries for
 * analytics. LocalizeReward chooses a text by the name of the type and fills it from
 * ReplacementsOf, which in turn uses the name and amount functions. The functions for lists pass a
 * function for one reward to Joined. A type that a function does not cover gives an empty value,
 * with a warning unless that is expected.
 */
#include "rules/rewards/RewardHelper.h"

#include "bignum/BigIntegerUtil.h"
#include "core/assets/SpriteManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/text/StringUtil.h"
#include "core/time/TimeUtil.h"
#include "items/spells/SpellManager.h"
#include "progression/retirement/RetirementManager.h"
#include "shop/boxes/GachaBoxManager.h"

namespace landslide
{
namespace RewardHelper
{
namespace
{
// The caller picks the kind of empty value by its return type: a string by default, or a Sprite or
// Replacements. One switch default can thus warn and return in a single step.
template<class Nothing = std::string>
Nothing Unhandled(const RewardConfig& reward)
{
    Log::Warning("Unhandled reward type {}", EnumName(reward.type));
    return {};
}

// A text that has nothing to say of a kind that the game grants is empty by design; only the others are a fault.
template<class Nothing = std::string>
Nothing NothingToSay(const RewardConfig& reward)
{
    // Leans on the registry, so a type warns here until its granter has been registered, even if
    // it is granted later.
    return IsGranted(reward.type) ? Nothing() : Unhandled<Nothing>(reward);
}

// An empty list gives an empty text. The separator and the function are passed in, so line breaks
// and commas share one loop.
template<class Describe>
std::string Joined(const Rewards& rewards, std::string_view separator, Describe describe)
{
    std::string text;
    for (const RewardConfig& reward : rewards)
        text = StringUtil::AppendWithSubstring(text, describe(reward), separator);
    return text;
}

// The cards that a pull gives, named by their box: a box of a grade holds cards below it too.
std::string CardsOf(const RewardConfig& reward, int count)
{
    const std::string box = LocalizationManager::instance().GetGachaBoxName(GetGachaBoxNameFromReward(reward));
    // The count only chooses between singular and plural, 1 against anything else. The number
    // itself is handed over as amount by ReplacementsOf.
    return Localize(count == 1 ? "GachaBoxCard" : "GachaBoxCards", {{"box", box}});
}

Replacements ReplacementsOf(const RewardConfig& reward, int resourceMultiplier)
{
    LocalizationManager& texts = LocalizationManager::instance();
    // The keys are the names under which the localized text can ask for a value, so renaming one
    // means changing the texts in step.
    switch (reward.type)
    {
    case RewardType::Item:
        return {{"item", LocalizeRewardName(reward)}, {"amount", LocalizeRewardAmount(reward)}};
    case RewardType::Resource:
        return {{"amount", LocalizeRewardAmount(reward, resourceMultiplier)},
                {"resource", texts.GetResourceName(GetResourceRewardType(reward),
                                                   GetResourceRewardAmount(reward).value_or(0) * resourceMultiplier)}};
    case RewardType::TimeWarp:
        return {{"duration", LocalizeRewardAmount(reward)}};
    // The braces give count a scope of its own; without them the later case labels would jump past
    // its initialization, which does not compile.
    case RewardType::PoliticianGachaBoxPull:
    {
        const int count = GetGachaBoxPullRewardAmount(reward);
        return {{"amount", StringUtil::AddCommasAtThousands(count)}, {"cards", CardsOf(reward, count)}};
    }
    case RewardType::BankAccountDeposit:
        return {{"account", texts.GetBankAccountName(GetBankAccountDepositRewardName(reward))},
                {"amount", BigIntegerUtil::Abbreviate(GetBankAccountDepositRewardAmount(reward))}};
    case RewardType::BankAccountWithdrawal:
        return {{"account", texts.GetBankAccountName(GetBankAccountWithdrawalRewardName(reward))}};
    case RewardType::Spell:
        return {{"amount", StringUtil::AddCommasAtThousands(GetSpellRewardCount(reward))},
                {"spell", texts.GetSpellName(GetSpellRewardName(reward))}};
    default:
        // TimeWarpPack ends up here. Once it is registered it gets no replacements and no warning,
        // and its text has to stand without them.
        return NothingToSay<Replacements>(reward);
    }
}
}

std::string LocalizeRewardName(const RewardConfig& reward)
{
    switch (reward.type)
    {
    case RewardType::Item:
        return LocalizationManager::instance().GetItemName(GetItemRewardName(reward));
    case RewardType::Resource:
        return LocalizationManager::instance().GetResourceName(GetResourceRewardType(reward));
    case RewardType::TimeWarp:
        return Localize("TimeWarp");
    default:
        // Spells and box pulls have no case above, as ReplacementsOf fetches their names directly;
        // asking for them here warns and gives an empty name.
        return Unhandled(reward);
    }
}

// The count stands for repeats of the reward: 2 of an item reward of 3 show 6, and 2 of a time
// warp of 3600 show the time for 7200. That matches what the granters pay in an ordinary grant.
std::string LocalizeRewardAmount(const RewardConfig& reward, int count)
{
    switch (reward.type)
    {
    case RewardType::Item:
        return StringUtil::AddCommasAtThousands(SaturatedProduct(count, GetItemRewardCount(reward)));
    case RewardType::Resource:
        return BigIntegerUtil::Abbreviate(GetResourceRewardAmount(reward).value_or(0) * count);
    case RewardType::TimeWarp:
        return TimeUtil::FormatTime(SaturatedProduct(count, GetTimeWarpRewardPeriod(reward)));
    // A gamble has no amount to show before its draw, so it is empty on purpose and does not warn.
    case RewardType::ResourceGambling:
        return "";
    default:
        return Unhandled(reward);
    }
}

// Only pulls and spells have more to tell than their name and amount. The rest are empty, which
// LocalizePrizes takes as a sign to leave out the brackets.
std::string LocalizeRewardDescription(const RewardConfig& reward)
{
    if (reward.type == RewardType::PoliticianGachaBoxPull)
        return GachaBoxManager::instance().LocalizeGachaBoxPullDescription(GetPoliticianPullRewardName(reward));
    if (reward.type == RewardType::Spell)
        return SpellManager::instance().LocalizeSpellEffects(GetSpellRewardName(reward), GetSpellRewardCount(reward));
    return NothingToSay(reward);
}

std::string LocalizeRewardsDescription(const Rewards& rewards)
{
    return Joined(rewards, "\n", LocalizeRewardDescription);
}

std::string LocalizeReward(const RewardConfig& reward, int resourceMultiplier)
{
    // The key follows the enumerator, as in reward_Item for an item. Renaming a RewardType value
    // thus changes which text is looked up, besides the key under which its granter is registered.
    return Localize("reward_" + EnumName(reward.type), ReplacementsOf(reward, resourceMultiplier));
}

std::string LocalizeRewards(const Rewards& rewards)
{
    // The lambda supplies the default multiplier of 1; passed by itself, LocalizeReward would lose
    // its default argument and could not be called with a reward alone.
    return Joined(rewards, ", ", [](const RewardConfig& reward) { return LocalizeReward(reward); });
}

std::string LocalizePrizes(const Rewards& rewards)
{
    return Joined(rewards, ", ",
                  [](const RewardConfig& reward)
                  {
                      std::string description = LocalizeRewardDescription(reward);
                      // The first letter is lowered because the description follows the prize in
                      // brackets. The empty test must come first, as an empty string has no first
                      // character to overwrite. The cast to unsigned char is needed because
                      // tolower is undefined for negative values, which the bytes of accented
                      // letters can be.
                      if (!description.empty())
                          description[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(description[0])));
                      const std::string prize = "<b>" + LocalizeReward(reward) + "</b>";
                      return description.empty() ? prize : prize + " (" + description + ")";
                  });
}

// HasRewardIcon lists the same types and has to change along with this switch; otherwise a list
// would replace an icon that exists, or ask for one that does not and get an empty Sprite.
Sprite GetRewardIcon(const RewardConfig& reward)
{
    switch (reward.type)
    {
    case RewardType::Item:
        return SpriteManager::instance().GetItemIcon(GetItemRewardName(reward));
    case RewardType::Resource:
    case RewardType::ResourceGambling:
        return SpriteManager::instance().GetResourceIcon(GetResourceRewardType(reward));
    case RewardType::TimeWarp:
        return SpriteManager::instance().GetSprite("TimeWarp_icon");
    case RewardType::Spell:
        return SpriteManager::instance().GetSpellIcon(GetSpellRewardName(reward));
    default:
        return Unhandled<Sprite>(reward);
    }
}

bool HasRewardIcon(const RewardConfig& reward)
{
    using enum RewardType;
    return reward.type == Item || reward.type == Resource || reward.type == ResourceGambling ||
           reward.type == TimeWarp || reward.type == Spell;
}

std::string SummarizeReward(const RewardConfig& reward)
{
    switch (reward.type)
    {
    case RewardType::BankedPrestige:
        // The figure comes from the RetirementManager at the moment of the call and not from the
        // reward, so the same reward can be summed up differently before and after the bank
        // changes.
        return fmt::format("BankedPrestige {}", RetirementManager::instance().prestigeInBank);
    case RewardType::Item:
    {
        const int count = GetItemRewardCount(reward);
        return "+1 " + GetItemRewardName(reward) + (count >= 1 ? std::to_string(count) : "");
    }
    case RewardType::Resource:
        // A missing amount is written as 0, so the summary still names the resource.
        return fmt::format("+{} {}", GetResourceRewardAmount(reward).value_or(0), GetResourceRewardType(reward));
    case RewardType::TimeWarp:
        return fmt::format("TimeWarp {}", GetTimeWarpRewardPeriod(reward));
    case RewardType::TimeWarpPack:
        return "packName" + LocalizationManager::instance().GetLocalizedTimeWarpPackName(reward.Text("string"));
    case RewardType::BankAccountDeposit:
        return fmt::format("DepositBankAccount {} {}", GetBankAccountDepositRewardName(reward),
                           GetBankAccountDepositRewardAmount(reward).value_or(0));
    case RewardType::BankAccountWithdrawal:
        return "WithdrawBankAccount " + GetBankAccountWithdrawalRewardName(reward);
    case RewardType::Spell:
        return fmt::format("+{} {}", GetSpellRewardCount(reward), GetSpellRewardName(reward));
    case RewardType::PoliticianGachaBoxPull:
        return fmt::format("GachaBoxPull {} {}", GetGachaBoxNameFromReward(reward),
                           GetGachaBoxPullRewardAmount(reward));
    default:
        // Types without a summary, such as ResourceGambling or GearBox, warn here even when they
        // are granted, unlike in the texts that use NothingToSay.
        return Unhandled(reward);
    }
}

std::string SummarizeRewards(const Rewards& rewards)
{
    return Joined(rewards, ", ", SummarizeReward);
}
}
}
