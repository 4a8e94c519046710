#pragma once

#include "core/lifecycle/FeatureManager.h"
#include "shop/boxes/GachaBoxModel.h"
#include "shop/boxes/GachaBoxesConfig.h"

#include <array>

namespace landslide
{
// Boxes of known content, drawn from at random: politicians in the main game, equipment in a live event.
class GachaBoxManager : public FeatureManager<GachaBoxManager>
{
public:
    // Units by item name, in the order of each item's first draw.
    using PulledItems = StringMap<int>;

    static constexpr int FREE_PULL_AMOUNT = 1;
    // As many as the player can pay.
    static constexpr int PULL_MAX = -1;
    // The most pulls that one reward draws from a box that never empties: far more than play gives at once, and few
    // enough that drawing them holds no frame up.
    static constexpr int MOST_REWARDED_PULLS = 1000;
    static constexpr std::array pullAmounts{1, 5, 10, PULL_MAX};

    Signal<> pullAmountUpdatedCallbacks;
    Signal<> gachaBoxPulledCallbacks;
    Signal<> OnCompletionItemPulled;
    // Once for each distinct item of a pull: the box, the item's rewards and its units.
    Signal<const std::string&, const std::vector<RewardConfig>&, int> GachaBoxItemAwarded;

    std::shared_ptr<GachaBoxesConfig> config;
    StringMap<const GachaBoxConfig*> gachaBoxConfigsByName;
    StringMap<int> totalPullsByName;
    StringMap<int> pullsLeftByName;
    int pullIndex = 0;
    int pullAmount = pullAmounts[0];

    Task PreInitialize();
    Task Initialize();

    bool IsEnabled() const;
    const GachaBoxConfig* GetGachaBoxConfig(int index) const;
    const GachaBoxConfig* GetGachaBoxConfig(std::string_view gachaBoxName) const
    {
        return gachaBoxConfigsByName.ValueOr(gachaBoxName);
    }
    static StringMap<GachaBoxModel>* GetGachaBoxes();
    // A box that has no model gets a fresh one.
    static GachaBoxModel* GetGachaBox(std::string_view gachaBoxName);
    static const GachaBoxModel* TryGetElegibleEventMainGachaBox();

    static bool IsGachaBoxCompleted(std::string_view gachaBoxName);
    static int GetConsecutiveCommonPulls(std::string_view gachaBoxName);
    int GetTotalPulls(std::string_view gachaBoxName) const { return totalPullsByName.ValueOr(gachaBoxName); }
    int GetPullsLeft(std::string_view gachaBoxName) const { return pullsLeftByName.ValueOr(gachaBoxName); }
    static int GetPullsLeftForBoxItem(const GachaBoxItemConfig& item, const GachaBoxModel* model);
    static int GetPullsLeftForBoxItem(const GachaBoxItemConfig& item, std::string_view gachaBoxName);
    bool IsCompletionItem(const GachaBoxItemConfig& item, std::string_view gachaBoxName) const;
    bool ShouldRedDot(const GachaBoxConfig* boxConfig) const;

    static std::string LocalizeGachaBoxName(std::string_view gachaBoxRawName);
    static std::string LocalizeGachaBoxPullDescription(std::string_view gachaBoxRawName);

    // Charges for the units that it takes, grants them, and opens the reveal.
    void PullGachaBox(const GachaBoxConfig* boxConfig, int requestedPulls, bool isFree = false,
                      bool nonCommonPull = false);
    // Free, and shows nothing. False when the box has none of that rarity left.
    bool TryPullItemByRarity(std::string_view gachaBoxName, int amount, GachaBoxItemRarity rarity,
                             int& amountOfItemsNotPulled, PulledItems& itemsPulledReference, bool& completed);
    bool TryProcessCompletionReward(const GachaBoxConfig& boxConfig);
    void CompletionItemPulled() const { OnCompletionItemPulled(); }
    void IncrementPullAmount();

    // A video makes one pull better than common. The pull still costs its price.
    static int GetFreePullAdsCooldown(std::string_view gachaBoxName);
    static bool AreFreePullAdsEnabled();
    static bool CanTriggerFreePullAd(const GachaBoxConfig* boxConfig);
    void TriggerFreePullAdFlow(const GachaBoxConfig* boxConfig);
    void ProcessFreePullAdBonus(const GachaBoxConfig* boxConfig);

private:
    static const GachaBoxModel* FindGachaBox(std::string_view gachaBoxName);
    void SelectPullIndex(int index);
    void CountPullsLeft(const GachaBoxConfig& box);
    void Award(const GachaBoxConfig& box, const GachaBoxItemConfig& item, int units);
    void CountInTargetBox(const GachaBoxConfig& box, const std::string& itemName, int units);
    bool CompleteIfEmpty(const GachaBoxConfig& box);
    static bool PayCompletionItem(const GachaBoxConfig& box);
};
}
