/*
 * Gives entries with several tiers their shared logic: measuring progress against a tier's
 * objective, paying the rewards of reached tiers and describing them for display. Tiers index the
 * objectives and rewards from 0, so the current tier, a count of those reached, is also the index
 * of the next one. The claimed tier marks where payment resumes, and the tiers from it up to the
 * current one are unclaimed.
 */
#include "progression/trophies/TieredEntry.h"

#include "bignum/BigIntegerUtil.h"
#include "core/assets/SpriteManager.h"
#include "core/time/TimeUtil.h"
#include "economy/stats/StatConstants.h"
#include "engine/base/Log.h"
#include "rules/objectives/ObjectiveHelper.h"
#include "rules/rewards/RewardHelper.h"
#include "session/analytics/AnalyticsEvent.h"

namespace landslide
{
namespace
{
template<class T>
const T* AtTier(const std::vector<T>& list, int tier)
{
    // Out-of-range tiers give null, which callers use for entries whose tiers are all done. The
    // pointer leads into the list itself and is valid only while that list stays unchanged.
    return tier >= 0 && tier < std::ssize(list) ? &list[static_cast<std::size_t>(tier)] : nullptr;
}

std::optional<BigInteger> ResourceAmountOf(const RewardConfig* reward)
{
    const bool isResource = reward && reward->type == RewardType::Resource;
    return isResource ? RewardHelper::GetResourceRewardAmount(*reward) : std::nullopt;
}

Sprite ResourceIconOf(const RewardConfig* reward)
{
    SpriteManager& sprites = SpriteManager::instance();
    const std::string resourceType = reward ? reward->Text("resourceType") : "";
    return resourceType.empty() ? sprites.missingSprite : sprites.GetResourceIcon(resourceType);
}
}

TieredEntry::TieredEntry(TrophyItemConfig config, std::string_view className) : TrophyItemConfig(std::move(config))
{
    // Faulty content is logged but still accepted, so the methods below have to cope with missing
    // objectives and rewards.
    if (objectives.empty())
        Log::Warning("{}: no objectives for {}.", className, name);
    for (const Dictionary& objective : objectives)
        if (objective.empty())
            Log::Warning("{}: {} has an empty objective.", className, name);
    if (rewards.empty())
        Log::Warning("{}: no rewards for {}.", className, name);
    else if (!objectives.empty() && objectives.size() != rewards.size())
        Log::Warning("{}: objective and reward mismatch in {}. {} objectives vs. {} rewards.", className, name,
                     objectives.size(), rewards.size());
}

void TieredEntry::Initialize()
{
    // The title number counts from 1, while tiers count from 0: title 3 measures the objective at
    // index 2.
    Measure(GetTitleNumber() - 1);
}

bool TieredEntry::Measure(int tier)
{
    const Dictionary* objective = GetObjective(tier);
    const auto result = objective ? ObjectiveHelper::EvaluateObjective(*objective) : std::nullopt;
    // A missing objective or one that can't be evaluated counts as not met, and leaves progress
    // and required at their former values.
    if (!result)
        return false;
    progress = result->haveAmount.value_or(0);
    // An objective that names no amount needs 1, so it reads as 0 of 1 until something is counted.
    required = result->requiredAmount.value_or(1);
    return result->IsMet();
}

bool TieredEntry::PayUnclaimedTiers()
{
    if (!HasUnclaimedRewards())
        return false;
    const int reached = GetCurrentTier();
    // With 1 tier claimed and 3 reached, this pays the rewards at index 1 and 2 and then marks 3
    // as claimed. A tier without a reward pays nothing but is passed over all the same.
    for (int tier = GetClaimedTier(); tier < reached; ++tier)
        if (const RewardConfig* reward = GetReward(tier))
            Pay(*reward, tier);
    SetClaimedTier(reached);
    return true;
}

std::string TieredEntry::GetRequiredText() const
{
    return FormatCount(required);
}

std::string TieredEntry::FormatCount(const BigInteger& count) const
{
    const Dictionary* objective = GetObjective(GetTitleNumber() - 1);
    const Json* stat = objective ? objective->if_contains("statName") : nullptr;
    // Game time reads as a duration, but the formatter gets an int, so negative or larger counts
    // fall through to the plain abbreviated number.
    if (stat && stat->is_string() && stat->as_string() == StatConstants::STAT_GAME_TIME && count >= 0 &&
        count <= std::numeric_limits<int>::max())
        return TimeUtil::FormatTime(BigInteger::ToInt32(count));
    return BigIntegerUtil::Abbreviate(count);
}

const Dictionary* TieredEntry::GetObjective(int tier) const
{
    return AtTier(objectives, tier);
}

const RewardConfig* TieredEntry::GetReward(int tier) const
{
    return AtTier(rewards, tier);
}

BigInteger TieredEntry::GetUnclaimedRewardAmount() const
{
    BigInteger sum = 0;
    // Capped at the number of rewards, as more tiers may be reached than have one. Rewards that
    // aren't resources add 0 to the sum.
    const int end = std::min(GetCurrentTier(), static_cast<int>(rewards.size()));
    for (int tier = GetClaimedTier(); tier < end; ++tier)
        sum += ResourceAmountOf(GetReward(tier)).value_or(0);
    return sum;
}

std::optional<BigInteger> TieredEntry::GetCurrentTierRewardAmount() const
{
    // The reward for the tier being worked on, not for the last one reached; empty once no reward
    // is left or when it isn't a resource.
    return ResourceAmountOf(GetReward(GetCurrentTier()));
}

Sprite TieredEntry::GetUnclaimedRewardIcon() const
{
    // Shows the oldest unclaimed reward, even when later tiers pay in another resource; with
    // nothing to claim it becomes the missing sprite.
    return ResourceIconOf(HasUnclaimedRewards() ? GetReward(GetClaimedTier()) : nullptr);
}

Sprite TieredEntry::GetCurrentTierRewardIcon() const
{
    return ResourceIconOf(GetReward(GetCurrentTier()));
}

std::optional<EconomyAnalyticsEvent> TieredEntry::PrepareClaimReport(std::string_view noun) const
{
    if (type == TrophyType::TROPHY)
        return EconomyAnalyticsEvent("Trophy", name, "TrophyDialog");
    if (type == TrophyType::SECRET_UPGRADE)
        return EconomyAnalyticsEvent("SecretUpgrade", name);
    if (type == TrophyType::USER_EVENT_ACHIEVEMENT)
        return EconomyAnalyticsEvent("EventAchievement", name);
    // Epic badges have no claim report, which is expected and stays silent; another type that gets
    // this far is logged.
    if (type != TrophyType::EPIC_BADGE)
        Log::Warning("Claiming {} of unsupported type.", noun);
    return std::nullopt;
}

void TierCounts::Add(const TieredEntry& entry)
{
    // Sums over the entries added so far, so adding the same entry twice counts it twice.
    current += entry.GetCurrentTier();
    claimed += entry.GetClaimedTier();
    max += entry.GetMaxTier();
}
}
