#pragma once

#include "core/lifecycle/FeatureManager.h"
#include "items/equipment/EnchantmentConfig.h"

namespace landslide
{
struct GachaBoxConfig;
struct GachaBoxItemConfig;

// In a live event the items of the first box are equipment: one is worn, counts several times, and can be levelled.
// It never saves.
class EnchantmentManager : public FeatureManager<EnchantmentManager>
{
public:
    static inline Signal<> OnItemEquipped;

    std::shared_ptr<EnchantmentConfig> config;
    const GachaBoxItemConfig* equipedItem = nullptr;
    // What a retirement does to the equipment. Empty until Initialize.
    Callback<> OnRetire;

    Task PreInitialize();
    Task Initialize();

    bool IsEnabled() const { return config != nullptr; }
    bool IsEquipped(const GachaBoxItemConfig& boxItem) const;
    // The box item's own name, and that of the item which it gives. Empty while nothing is worn.
    std::string GetEquippedItemName() const;
    std::string GetItemName() const { return ItemNameOf(equipedItem); }
    static std::string ItemNameOf(const GachaBoxItemConfig* boxItem);

    static int GetLevelForItem(std::string_view itemName);
    int GetLevelForEquippedItem() const { return equipedItem ? GetLevelForItem(GetItemName()) : 1; }
    bool IsEquippedItemMaxed() const;
    // How many times each copy of the item counts.
    int GetStrengthOf(std::string_view itemName) const;
    // Of the worn item's next level.
    Costs CalculateCost() const;
    void LevelUpItem(const Costs& costs);

    void EquipItem(const GachaBoxItemConfig& boxItemConfig);
    void RefreshEquippedItem();
    // The levels stay.
    void ResetEquipedItemForRetire();

    void RefreshCurrentEffect() const { RevertEquipedEffect(equipedItem); }
    void RemoveCurrentEffect() const { RemoveEffect(equipedItem); }
    void AddCurrentEffect() const { AddEffect(equipedItem); }
    static void RemoveEffect(const GachaBoxItemConfig* boxItem);
    // Applies its effects anew, at the strength that it has now.
    static void RevertEquipedEffect(const GachaBoxItemConfig* boxItem);

private:
    static void AddEffect(const GachaBoxItemConfig* boxItem);
    const GachaBoxItemConfig* FindBoxItem(std::string_view name) const;

    const GachaBoxConfig* m_gachaConfig = nullptr;
};
}
