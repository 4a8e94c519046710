#pragma once

#include "core/lifecycle/FeatureManager.h"
#include "economy/effects/EffectManager.h"
#include "items/ItemsConfig.h"

namespace landslide
{
// The things that the player counts and that are no currency, with their effects kept in force. It never saves.
class ItemManager : public FeatureManager<ItemManager>
{
public:
    using Configs = std::vector<const ItemConfig*>;
    // Empty stands for every type.
    using Types = std::vector<ItemType>;

    static constexpr const char* SEEN_COUNTER_PREFIX = "item_seen_";
    // Its count is not stored: it is the total of all event badges.
    static constexpr std::string_view ALL_EVENT_BADGES = "AllEventBadge";

    Signal<const std::string&, int> itemCountModifiedCallbacks;
    Configs itemConfigs;
    StringMap<const ItemConfig*> itemConfigsByName;
    AppliedEffects appliedEffects;
    int eventBadgesCount = 0;

    Task PreInitialize();
    Task Initialize();

    const Configs& GetItemConfigs() const;
    const ItemConfig* GetItemConfig(std::string_view itemName) const;
    Configs GetAvailableItemConfigs(const Types& filterTypes = {}) const;
    ItemType GetItemType(std::string_view itemName) const;
    int GetItemLimit(std::string_view itemName) const;
    static int GetItemApplicationLimit(const ItemConfig& item);

    StringMap<int>* GetItems(GameMode gameMode) const;
    int GetItemCount(const ItemConfig& item) const;
    int GetItemCount(std::string_view itemName) const;
    bool HasItem(std::string_view itemName) const { return GetItemCount(itemName) > 0; }
    // How many more can be held; a limit of 0 is none. What would pass it is refused whole.
    int GetItemRoom(std::string_view itemName) const;
    void AddItem(std::string_view itemName, int count = 1, bool applyEffect = true);
    void RemoveItem(std::string_view itemName, int count = 1);
    // Ignores the limit.
    void SetItemCount(const ItemConfig& item, int count, bool applyEffect = true);
    void SetItemCount(std::string_view itemName, int count);

    void ApplyItemEffects(const ItemConfig& item, bool forceApply = false);
    void ApplyItemEffects(std::string_view itemName, bool forceApply = false);
    void RemoveItemEffects(std::string_view itemName) { appliedEffects.Remove(itemName); }
    void RemoveAllItemEffects() { appliedEffects.RemoveAll(); }
    std::string LocalizeAppliedItemEffects(std::string_view itemName) const;

    // The caller owns these effects.
    static Effects ApplyPoliticianItemEffects(const ItemConfig& card, int lvl);
    static std::vector<std::string> GetPoliticianItemEffectTypes(const ItemConfig& item);
    static std::string LocalizePoliticianItemEffectDescription(const ItemConfig& item);

    bool IsItemMarkedNew(const ItemConfig& item) const;
    void MarkItemAsOld(const ItemConfig& item);
    bool IsAnyItemMarkedNew(const Types& filterTypes = {}) const;

    // After an ascension the badges count together, and no longer one by one.
    static bool AreEventBadgesPooled();

private:
    void ClearRunState() override { RemoveAllItemEffects(); }

    void Index(const ItemsConfig* source);
    void StoreCount(StringMap<int>& counts, const ItemConfig& item, int count, bool applyEffect);
    int EffectStrength(const ItemConfig& item) const;
    static void ExecuteItemAction(std::string_view actionName);
};
}
