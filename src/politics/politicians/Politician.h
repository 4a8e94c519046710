#pragma once

#include "economy/costs/CostConfig.h"

#include <memory>

namespace landslide
{
struct ItemConfig;
struct PoliticianRecipeConfig;
struct PoliticianSystemConfig;

// One card. Its copies are its item's count and its level is a counter, so the record itself is never saved.
class Politician
{
public:
    // A card that is new to the player rises to level 1, and a starter gets its copy.
    Politician(const ItemConfig& config, std::shared_ptr<const PoliticianSystemConfig> politicianConfig);

    static std::string LocalizePoliticianName(std::string_view itemName);
    static std::string LocalizePoliticianDescription(std::string_view itemName);
    // The counter that holds a card's level.
    static std::string LevelCounterOf(std::string_view cardName);
    static bool IsLevelCounter(std::string_view counter);

    const std::string& name() const;
    bool IsStarter() const;
    int GetLevel() const;
    int GetAmount() const;
    int GetMaxLevel() const;
    bool IsMaxLevel() const { return GetLevel() >= GetMaxLevel(); }

    // The price of the next level, its resource, and the copies that it consumes.
    const Costs& GetCurrentUpgradeCost() const;
    const CostConfig* GetResourcesToUpgrade() const;
    int GetCurrentAmountCost() const;

    // Looks at the copies alone, and refreshes CanUpgrade.
    bool CheckIfCanEnableUpgrade();
    bool CheckIfCanBuyUpgrade() const;
    bool CheckIfHaveEnoughPulls() const;
    // The player owns it, though upgrades may have used up every copy.
    bool CheckIfShouldBeEnable() const { return GetAmount() > 0 || GetLevel() > 1; }
    bool CheckAlignment(std::string_view alignment) const;
    bool EqualName(std::string_view other) const { return name() == other; }

    // The caller checks the price.
    void LevelUp();
    void IncAmount();

    const ItemConfig& itemConfig;
    bool CanUpgrade = false;
    std::string LocalizedName;
    std::string LocalizedDescription;

private:
    std::string LevelCounter() const;
    const PoliticianRecipeConfig* Recipe() const;
    void ConsumeAmount(int newLevel);
    void LevelUpEventTrack(int newLevel) const;

    std::shared_ptr<const PoliticianSystemConfig> m_politicianConfig;
};

// The list is rebuilt at every reset, while a view may still show a card.
using PoliticianPtr = std::shared_ptr<Politician>;
}
