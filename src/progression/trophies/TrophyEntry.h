#pragma once

#include "progression/trophies/TieredEntry.h"

namespace landslide
{
// One trophy. Its tiers are saved in the model of the mode that is being played.
class TrophyEntry : public TieredEntry
{
public:
    explicit TrophyEntry(const TrophyItemConfig& config) : TieredEntry(config, "TrophyEntry") {}

    // Rises by at most one tier.
    bool UpdateProgress();
    // Pays every tier that is reached and unpaid.
    bool ClaimRewards() { return PayUnclaimedTiers(); }

    int GetCurrentTier() const override;
    int GetClaimedTier() const override;
    void SetCurrentTier(int tier);
    void SetClaimedTier(int tier) override;

    std::string GetLocalizedTitle() const override;
    std::string GetLocalizedDescription() const override;

private:
    void Pay(const RewardConfig& reward, int tier) const override;
};
}
