#pragma once

#include "core/config/ContentRanges.h"

#include "rules/prerequisites/Prerequisites.h"
#include "rules/rewards/RewardConfig.h"

namespace landslide
{
struct AdsConfig;
struct CandidatesConfig;
struct ContractShopConfig;
struct CraftingConfig;
struct EnchantmentConfig;
struct EndorsementsConfig;
struct GachaBoxesConfig;
struct IAPConfig;
struct InvestmentSpeedBoostConfig;
struct InvestmentsConfig;
struct ItemsConfig;
struct PoliticianSystemConfig;
struct ProgressionLeaderboardConfig;
struct ResourcesConfig;
struct ShopConfig;
struct ShopScalableBoxesConfig;
struct TrophiesConfig;
struct UpgradesConfig;

// Names, feature by feature, the files that replace the main game's inside an event world.
struct UserEventTemplateConfig
{
    std::string name;
    std::string uncleSamSuffix;
    std::string resources;
    std::string investments;
    std::string investmentSpeedBoost;
    std::string upgrades;
    std::string endorsements;
    std::string candidates;
    std::string ads;
    std::string shop;
    std::string contractShop;
    std::string iap;
    std::string scalableBoxes;
    std::string trophies;
    std::string items;
    std::string crafting;
    std::string gachaBoxes;
    std::string progressionLeaderboard;
    std::string gambling;
    std::string enchantment;
    std::string politicians;

    // Each is defined beside its feature, with GetConfig.
    std::shared_ptr<ResourcesConfig> GetResourcesConfig() const;
    std::shared_ptr<InvestmentsConfig> GetInvestmentsConfig() const;
    std::shared_ptr<UpgradesConfig> GetUpgradesConfig() const;
    std::shared_ptr<EndorsementsConfig> GetEndorsementsConfig() const;
    std::shared_ptr<CandidatesConfig> GetCandidatesConfig() const;
    std::shared_ptr<AdsConfig> GetAdsConfig() const;
    std::shared_ptr<ShopConfig> GetShopConfig() const;
    std::shared_ptr<IAPConfig> GetIapConfig() const;
    std::shared_ptr<ShopScalableBoxesConfig> GetScalableBoxesConfig() const;
    std::shared_ptr<ContractShopConfig> GetContractShopConfig() const;
    std::shared_ptr<TrophiesConfig> GetTrophiesConfig() const;

    // A world may go without these, which use GetOptionalConfig.
    std::shared_ptr<InvestmentSpeedBoostConfig> GetInvestmentSpeedBoostConfig() const;
    std::shared_ptr<ItemsConfig> GetItemsConfig() const;
    std::shared_ptr<CraftingConfig> GetCraftingConfig() const;
    std::shared_ptr<CraftingConfig> GetGamblingConfig() const;
    std::shared_ptr<EnchantmentConfig> GetEnchantmentConfig() const;
    std::shared_ptr<PoliticianSystemConfig> GetPoliticianConfig() const;
    std::shared_ptr<GachaBoxesConfig> GetGachaBoxesConfig() const;
    std::shared_ptr<ProgressionLeaderboardConfig> GetProgressionLeaderboardConfig() const;

    // Defined in ModeConfig.h.
    template<class T>
    std::shared_ptr<T> GetConfig(const std::string& configFilename) const;
    template<class T>
    std::shared_ptr<T> GetOptionalConfig(const std::string& configFilename) const;
};
BOOST_DESCRIBE_STRUCT(UserEventTemplateConfig, (),
                      (name, uncleSamSuffix, resources, investments, investmentSpeedBoost, upgrades, endorsements,
                       candidates, ads, shop, contractShop, iap, scalableBoxes, trophies, items, crafting, gachaBoxes,
                       progressionLeaderboard, gambling, enchantment, politicians))

// One run of a template.
struct UserEventScheduleConfig
{
    // Also the key under which the world's model is saved.
    std::string name;
    std::string templateName;
    std::string highlightItem;
    int progressionLeaderboardIndex = 0;
    std::string progressionLeaderboardRewardGroup;
    // The first "start" and the first "end" among them are the run's window, both included.
    Prerequisites prereqs;

    // 0 when there is none.
    std::int64_t GetStartTimestamp() const;
    std::int64_t GetEndTimestamp() const;
    int GetTimeLeftToStart() const;
    int GetTimeLeftToEnd() const;
    int GetTimeSinceEnded() const;

    const ProgressionLeaderboardConfig* GetProgressionLeaderboardConfig() const;
    std::string GetProgressionLeaderboardName() const;
    std::string GetProgressionLeaderboardScoreType() const;
    int GetProgressionLeaderboardTierIndexFromPosition(int position) const;
    const std::vector<Rewards>* GetProgressionLeaderboardRewardGroup() const;

    mutable std::optional<std::int64_t> cachedStart;
    mutable std::optional<std::int64_t> cachedEnd;
    mutable std::optional<std::shared_ptr<ProgressionLeaderboardConfig>> cachedLeaderboard;
};
BOOST_DESCRIBE_STRUCT(UserEventScheduleConfig, (),
                      (name, templateName, highlightItem, progressionLeaderboardIndex,
                       progressionLeaderboardRewardGroup, prereqs))
// The board of an event is named by a count from zero.
inline auto RangesOf(const UserEventScheduleConfig*)
{
    return std::tuple{ContentRanges::FromZero(&UserEventScheduleConfig::progressionLeaderboardIndex)};
}

struct UserEventsConfig
{
    // Above 0, the saved world of a run that content no longer names is deleted; 0 or less keeps them all. A run that
    // content names keeps its world however long ago it ended, as the calendar may still come back into it.
    int prunePeriod = 0;
    Prerequisites prereqs;
    std::vector<UserEventTemplateConfig> templates;
    // Where runs overlap, the first wins.
    std::vector<UserEventScheduleConfig> schedules;
    int MinLevelToShowEventButton = 0;
    int MinLevelToUnlockEventButton = 0;
};
BOOST_DESCRIBE_STRUCT(UserEventsConfig, (),
                      (prunePeriod, prereqs, templates, schedules, MinLevelToShowEventButton,
                       MinLevelToUnlockEventButton))
// The button shows at a level that play reaches.
inline auto RangesOf(const UserEventsConfig*)
{
    return std::tuple{ContentRanges::Level(&UserEventsConfig::MinLevelToShowEventButton),
                      ContentRanges::Level(&UserEventsConfig::MinLevelToUnlockEventButton),
                      ContentRanges::FromZero(&UserEventsConfig::prunePeriod),
                      MostEntries(&UserEventsConfig::schedules, 10000), MostEntries(&UserEventsConfig::templates, 100)};
}
}
