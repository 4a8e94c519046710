/*
 * Registers the configs, managers, effects and screen components of items, spells, crafting,
 * gambling and enchantments in one call. The managers' loading code and the scene parts elsewhere
 * build on the types named here, so a type added to one of these features gets its entry in the
 * matching group.
 */
#include "items/RegisterItems.h"

#include "core/config/ConfigManager.h"
#include "engine/scene/Binder.h"
#include "items/ItemManager.h"
#include "items/ItemsConfig.h"
#include "items/crafting/CraftingConfig.h"
#include "items/crafting/CraftingManager.h"
#include "items/crafting/views/CraftingDialog.h"
#include "items/crafting/views/CraftingGridItem.h"
#include "items/equipment/EnchantmentManager.h"
#include "items/equipment/views/EnchantmentCraftingGridItem.h"
#include "items/equipment/views/EnchantmentInfoDialog.h"
#include "items/gambling/GamblingManager.h"
#include "items/gambling/views/GamblingDialog.h"
#include "items/spells/SpellConfig.h"
#include "items/spells/SpellEffects.h"
#include "items/spells/SpellManager.h"
#include "items/spells/views/SpellGridItem.h"
#include "items/spells/views/SpellGroupPurchaseDialog.h"
#include "items/views/InventoryDialog.h"
#include "items/views/InventoryGridItem.h"
#include "items/views/ItemWidgets.h"

namespace landslide
{
void RegisterItems()
{
    // The pair of names must stay equal to the one ItemManager::PreInitialize asks for, and the
    // type must match as well.
    RegisterConfig<ItemsConfig>("config", "items");
    // The spells are a bare list, while items and crafting each have a struct around theirs.
    RegisterConfig<std::vector<SpellConfig>>("config", "spells");
    RegisterConfig<CraftingConfig>("config", "crafting");
    RegisterManagers<ItemManager, SpellManager, CraftingManager>();
    RegisterEffects<SpellDefault1Effect, SpellDefault2Effect>();
    RegisterComponents<InventoryDialog, InventoryGridItem, RewardGridItem, CostGridItem>();
    RegisterComponents<InventoryButtonNotificationDot, SpellGridItem>();
    RegisterComponents<SpellGroupPurchaseDialog, SpellGroupPurchaseGridItem>();
    RegisterComponents<CraftingDialog, CraftingGridItem, CraftingButton>();
    RegisterManagers<GamblingManager, EnchantmentManager>();
    RegisterComponents<GamblingDialog, GamblingGridItem, GamblingButton>();
    RegisterComponents<EnchantmentInfoDialog, EnchantmentInfoGridItem, EnchantmentHelpPanel, EnchantmentButton>();
    RegisterComponents<EnchantmentCraftingGridItem, EnchantmentRewardGridItem>();
}
}
