/*
 * Counts the videos watched within one bonus period and keeps the effects they earn applied.
 * AddStackedAd is the centre: it opens a new period if needed, pays any engagement reward, raises
 * the count, pays the reward for a full stack and refreshes the effects. The count, period start
 * and engagement time are kept through UserManager, while the applied effects and
 * isStackableBonusActive are held in memory. EndExpiredStackableBonus takes the effects off and
 * clears the count once the period is over.
 */
#include "liveops/ads/AdManager.h"

#include "core/time/TimeManager.h"
#include "economy/effects/EffectManager.h"
#include "rules/rewards/RewardHelper.h"
#include "session/SessionManager.h"
#include "session/analytics/AnalyticsHelper.h"
#include "session/user/UserManager.h"

namespace landslide
{
namespace
{
constexpr const char* PERIOD_START_TIMER = "BonusPeriodStartTime";
constexpr const char* PERIOD_COUNTER = "StackableAdsPeriodCount";
constexpr const char* ENGAGEMENT_TIMER = "LastIncentivizedEngagementTimestamp";
constexpr int MILESTONE_STACK = 5;

// A resource reward with an amount of zero counts as no reward, so a configured list can hold a
// place open without paying for it.
bool PaysResource(const RewardConfig& reward)
{
    return reward.type == RewardType::Resource && RewardHelper::GetResourceRewardAmount(reward) > 0;
}
}

int AdManager::GetStackedAdsCount()
{
    return UserManager::instance().GetCounter(PERIOD_COUNTER);
}

void AdManager::SetStackedAdsCount(int count)
{
    UserManager::instance().SetCounter(PERIOD_COUNTER, count);
}

std::int64_t AdManager::GetLastBonusPeriodStartTime()
{
    return UserManager::instance().GetTimer(PERIOD_START_TIMER);
}

void AdManager::SetLastBonusPeriodStartTime(std::int64_t time)
{
    UserManager::instance().SetTimer(PERIOD_START_TIMER, time);
}

std::int64_t AdManager::GetLastIncentivizedEngagementTimestamp()
{
    return UserManager::instance().GetTimer(ENGAGEMENT_TIMER);
}

void AdManager::SetLastIncentivizedEngagementTimestamp(std::int64_t time)
{
    UserManager::instance().SetTimer(ENGAGEMENT_TIMER, time);
}

// Points into Settings(), or is null if no reward is configured for a full stack.
const RewardConfig* AdManager::GetStackeableAdsReward() const
{
    return Settings().stackableAdsReward ? &*Settings().stackableAdsReward : nullptr;
}

std::int64_t AdManager::GetAdBonusPeriodEndTime() const
{
    // The period has room for the full stack from its start, whatever the count: a start of 1000
    // with 4 ads of 600 each ends at 3400. The saturating helpers keep large configured values
    // from overflowing.
    return SaturatedTimeSum(GetLastBonusPeriodStartTime(),
                            SaturatedProduct(GetMaxStackableAds(), GetStackableAdsDuration()));
}

int AdManager::NumRemainingStackableAds() const
{
    // With a maximum of 5 and 2 watched, 3 remain; once the bonus is no longer active the old
    // count is ignored and all 5 are open. The floor of zero covers a maximum configured below the
    // stored count.
    return std::max(0, GetMaxStackableAds() - (IsBonusActive(AdType::Stackable) ? GetStackedAdsCount() : 0));
}

bool AdManager::WithinStackableAdsGracePeriod() const
{
    // Both ends are inclusive: with a grace period of 60, the answer is yes from 60 left down to
    // 1, and no at 61 or at 0.
    const std::int64_t left = SaturatedTimeDifference(GetAdBonusPeriodEndTime(), ServerTime());
    return left >= 1 && left <= Settings().stackableAdsGracePeriod;
}

// A period that is restarted early pays no engagement reward for its first video.
std::string AdManager::AddStackedAd()
{
    // Asked before anything changes, because the lines below overwrite the count and the start
    // time.
    const bool restarted = CanRestartPeriod();
    lastEngagementReward.reset();
    if (restarted || !IsBonusActive(AdType::Stackable))
    {
        SetStackedAdsCount(0);
        SetLastBonusPeriodStartTime(ServerTime());
    }
    // Must precede the increment, since PayEngagementReward recognises the first video of a period
    // by a count of zero.
    if (!restarted)
        PayEngagementReward();

    SetStackedAdsCount(GetStackedAdsCount() + 1);
    // Compared for equality, as is the full stack below, so each fires on the one video that
    // reaches its number and not on later ones.
    if (GetStackedAdsCount() == MILESTONE_STACK)
        AnalyticsHelper::TrackCPEEvent("ADJUST_PLAYER_WATCHES_5_STACKED_ADS");
    if (GetStackedAdsCount() == GetMaxStackableAds() && GetStackeableAdsReward())
        RewardHelper::ApplyReward(*GetStackeableAdsReward());

    // ApplyStackableBonuses does nothing unless the bonus is active, so the period start has to be
    // stored by now.
    RefreshStackableBonuses();
    isStackableBonusActive = true;
    return GetActiveEffectNames() ? Serialize(*GetActiveEffectNames()) : "null";
}

const RewardConfig* AdManager::GetEngagementReward() const
{
    const std::vector<RewardConfig>& rewards = Settings().engagementRewards;
    const auto position = static_cast<std::size_t>(NumWatchedStackableAds());
    if (!IncentivizedEngagementEnabled() || position >= rewards.size() || !PaysResource(rewards[position]))
        return nullptr;
    const std::int64_t last = GetLastIncentivizedEngagementTimestamp();
    // The first reward of a series needs either no earlier payment or an expired cooldown: with a
    // cooldown of 100 and a last payment at 1000, it is not due at 1100 but is at 1101. Later
    // positions skip the cooldown and only need some payment to have been made before.
    const bool due = position > 0 ? last > 0
                                  : last == 0 || SaturatedTimeDifference(ServerTime(), last) >
                                                     Settings().incentivizedEngagementCooldown;
    return due ? &rewards[position] : nullptr;
}

void AdManager::PayEngagementReward()
{
    const RewardConfig* reward = GetEngagementReward();
    if (!reward)
        return;
    EconomyAnalyticsEvent record("StackableAd", RewardHelper::SummarizeReward(*reward), "Incentivized Engagement");
    RewardHelper::ApplyReward(*reward);
    lastEngagementReward = *reward;
    AnalyticsHelper::TrackEvent(record);
    // Only the first video of a period sets the time, so the cooldown runs from there and later
    // rewards do not push it back.
    if (GetStackedAdsCount() == 0)
        SetLastIncentivizedEngagementTimestamp(ServerTime());
}

void AdManager::EndExpiredStackableBonus()
{
    // The flag is cleared below, so that the save is made once for each expiry and not on every
    // call.
    if (!isStackableBonusActive || IsBonusActive(AdType::Stackable))
        return;
    isStackableBonusActive = false;
    RemoveStackableBonuses();
    SetStackedAdsCount(0);
    SessionManager::instance().SaveUserImmediately();
}

// Null means that no bonus is running, which AddStackedAd reports as the text "null".
const std::vector<std::string>* AdManager::GetActiveEffectNames() const
{
    return IsBonusActive(AdType::Stackable) ? &Settings().effectsToApply : nullptr;
}

const EffectConfig* AdManager::GetEffectConfig(std::string_view effectType) const
{
    const auto effect = std::ranges::find(Settings().effects, effectType, &EffectConfig::effectType);
    return effect != Settings().effects.end() ? &*effect : nullptr;
}

// With forceApply the effects go on even if the period is not active. A type without a
// configuration, or one for which no effect is returned, is skipped; the others are kept in
// appliedStackableEffects, which RemoveStackableBonuses needs to take them off again.
void AdManager::ApplyStackableBonuses(bool forceApply)
{
    if (!forceApply && !IsBonusActive(AdType::Stackable))
        return;
    for (const std::string& type : Settings().effectsToApply)
        if (const EffectConfig* effectConfig = GetEffectConfig(type))
            if (EffectPtr effect = EffectManager::instance().ApplyEffect(*effectConfig, "Ads_Stackable-" + type))
                appliedStackableEffects.push_back(std::move(effect));
}

void AdManager::RemoveStackableBonuses()
{
    EffectManager::instance().RemoveEffects(std::exchange(appliedStackableEffects, {}));
}

void AdManager::RefreshStackableBonuses()
{
    RemoveStackableBonuses();
    ApplyStackableBonuses();
}
}
