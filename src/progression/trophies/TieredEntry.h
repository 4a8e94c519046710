#pragma once

#include "engine/resources/Assets.h"
#include "progression/trophies/TrophiesConfig.h"

namespace landslide
{
struct EconomyAnalyticsEvent;

// A goal that is reached tier by tier and pays one reward for each: what trophies and contracts have in common.
// Tiers count from 0, so the current tier is both the number reached and the one being worked on.
class TieredEntry : public TrophyItemConfig
{
public:
    virtual ~TieredEntry() = default;

    // Measures the progress without raising the tier.
    void Initialize();

    virtual int GetCurrentTier() const = 0;
    virtual int GetClaimedTier() const = 0;
    virtual void SetClaimedTier(int tier) = 0;
    int GetMaxTier() const { return static_cast<int>(objectives.size()); }
    bool IsCompleted() const { return !objectives.empty() && GetCurrentTier() >= GetMaxTier(); }
    const Dictionary* GetObjective(int tier) const;
    const RewardConfig* GetReward(int tier) const;

    bool HasUnclaimedRewards() const { return GetClaimedTier() < GetCurrentTier(); }
    bool IsClaimedAutomatically() const { return autoClaim || type == TrophyType::USER_EVENT_ACHIEVEMENT; }
    // Only resource rewards have an amount.
    BigInteger GetUnclaimedRewardAmount() const;
    std::optional<BigInteger> GetCurrentTierRewardAmount() const;
    Sprite GetUnclaimedRewardIcon() const;
    Sprite GetCurrentTierRewardIcon() const;
    // For the four trophy types. Make it before the payout, because it notes the balances.
    std::optional<EconomyAnalyticsEvent> PrepareClaimReport(std::string_view noun) const;

    virtual std::string GetLocalizedTitle() const = 0;
    virtual std::string GetLocalizedDescription() const = 0;
    // The "count" of the description: a time of play is written as a time.
    std::string GetRequiredText() const;
    // A count of the goal's statistic, written as its description writes it.
    std::string FormatCount(const BigInteger& count) const;

    void SetIsNew() { isNew = true; }
    void SetIsOld() { isNew = false; }

    BigInteger progress = 0;
    BigInteger required = 1;
    // Claimed automatically, and not shown to the player since.
    bool isNew = false;

protected:
    // Warns, under the name of the derived class, of what is wrong with the record.
    TieredEntry(TrophyItemConfig config, std::string_view className);

    // Measures the tier being worked on.
    bool IsCurrentTierMet() { return !IsCompleted() && Measure(GetCurrentTier()); }
    // Pays the tiers that are reached and unpaid; false when there are none.
    bool PayUnclaimedTiers();
    // Counted from 1; a completed goal keeps its last title.
    int GetTitleNumber() const { return std::min(GetCurrentTier() + 1, GetMaxTier()); }

private:
    virtual void Pay(const RewardConfig& reward, int tier) const = 0;
    bool Measure(int tier);
};

struct TierCounts
{
    void Add(const TieredEntry& entry);

    int current = 0;
    int claimed = 0;
    int max = 0;
};
}
