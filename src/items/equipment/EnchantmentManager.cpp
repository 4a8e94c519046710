/*
 * Keeps track of which box item is worn during an event, what its level is, what the next level
 * costs and how strongly its item counts. The saved equipped tag is the source of truth, and
 * equipedItem is a pointer looked up from it in the first box's config. Strength depends on both
 * level and being worn, so a change to either must be followed by applying the item's effects
 * again. PreInitialize picks the event's config and must run before Initialize, which finds the
 * box and restores the worn item.
 */
#include "items/equipment/EnchantmentManager.h"

#include "economy/costs/CostHelper.h"
#include "engine/base/Math.h"
#include "items/ItemManager.h"
#include "liveops/events/ModeConfig.h"
#include "politics/candidate/views/CandidateDialog.h"
#include "rules/rewards/RewardHelper.h"
#include "session/user/UserManager.h"
#include "shop/boxes/GachaBoxManager.h"

#include <cmath>

namespace landslide
{
namespace
{
constexpr const char* EQUIPPED_TAG = "equippedItem";
constexpr const char* UPGRADE_STAT = "enchantment_item_upgrade";

// Keyed by the name of the item that is given, whereas the equipped tag holds the box item's own
// name.
std::string LevelCounter(std::string_view itemName)
{
    return fmt::format("{}_level", itemName);
}

Costs PriceAt(const EnchantmentRecipeConfig& recipe, int level)
{
    // The exponent never drops below 1, so a level costs at least baseValue. With baseValue 10 and
    // expMultiplier 0.5, level 1 gives exponent 1 and a price of 10, and level 4 gives exponent 2
    // and a price of 100.
    const float exponent = std::max(1.0f, static_cast<float>(level) * recipe.expMultiplier);
    const int amount = Saturate(std::pow(static_cast<float>(recipe.baseValue), exponent));
    Costs costs = recipe.costs;
    // Every cost of the recipe gets the same amount; the recipe only decides what is paid with.
    for (CostConfig& cost : costs)
        cost.parameters["resourceAmount"] = std::to_string(amount);
    return costs;
}
}

std::shared_ptr<EnchantmentConfig> UserEventTemplateConfig::GetEnchantmentConfig() const
{
    return GetOptionalConfig<EnchantmentConfig>(enchantment);
}

// What was worn in one world must not follow the player into the next.
Task EnchantmentManager::PreInitialize()
{
    const UserEventTemplateConfig* world = ActiveEventTemplate();
    config = world ? world->GetEnchantmentConfig() : nullptr;
    equipedItem = nullptr;
    co_await NextFrame();
    co_await NextFrame();
}

Task EnchantmentManager::Initialize()
{
    if (WarnIfInitialized())
        co_return;
    initialized = true;
    OnRetire = {this, &EnchantmentManager::ResetEquipedItemForRetire};
    // Has to be set before RefreshEquippedItem, which looks the saved name up in it. Without an
    // enchantment config it is null, and nothing can be worn.
    m_gachaConfig = IsEnabled() ? GachaBoxManager::instance().GetGachaBoxConfig(0) : nullptr;
    RefreshEquippedItem();
    co_await NextFrame();
}

bool EnchantmentManager::IsEquipped(const GachaBoxItemConfig& boxItem) const
{
    return equipedItem && equipedItem->name == boxItem.name;
}

std::string EnchantmentManager::GetEquippedItemName() const
{
    return equipedItem ? equipedItem->name : "";
}

std::string EnchantmentManager::ItemNameOf(const GachaBoxItemConfig* boxItem)
{
    // Only the first reward decides; a box item that leads with another kind of reward yields an
    // empty name.
    const bool givesItem = boxItem && !boxItem->rewards.empty() && boxItem->rewards.front().type == RewardType::Item;
    return givesItem ? RewardHelper::GetItemRewardName(boxItem->rewards.front()) : "";
}

int EnchantmentManager::GetLevelForItem(std::string_view itemName)
{
    // An item that was never levelled counts as level 1, so its first upgrade stores 2.
    return std::max(1, UserManager::instance().GetCounter(LevelCounter(itemName), GameMode::UserEvent));
}

// A completion item that names no cap has none.
bool EnchantmentManager::IsEquippedItemMaxed() const
{
    if (!equipedItem || (equipedItem->max_level <= 0 && !m_gachaConfig->ContainsItemByName(equipedItem->name)))
        return false;
    // With a max_level of 5, levels 1 to 4 can still be raised. A regular box item whose max_level
    // is 0 counts as maxed at once, since levels start at 1.
    return GetLevelForEquippedItem() >= equipedItem->max_level;
}

int EnchantmentManager::GetStrengthOf(std::string_view itemName) const
{
    if (!IsEnabled())
        return 1;
    const bool worn = equipedItem && itemName == GetItemName();
    // With a multiplier of 5, an item at level 3 counts 15 times while worn and 3 times otherwise.
    return SaturatedProduct(GetLevelForItem(itemName), worn ? m_gachaConfig->enchantmentItemMultiplier : 1);
}

Costs EnchantmentManager::CalculateCost() const
{
    Costs costs;
    // Stays empty when nothing is worn or no recipe carries the rarity's name.
    if (equipedItem)
        for (const EnchantmentRecipeConfig& recipe : config->recipes)
            if (recipe.name == EnumName(equipedItem->rarity))
                costs = PriceAt(recipe, GetLevelForEquippedItem());
    return costs;
}

void EnchantmentManager::LevelUpItem(const Costs& costs)
{
    // Costs are checked before anything changes. The level cap is not checked here, so the caller
    // must do that.
    if (!equipedItem || !CostHelper::CanCoverCosts(costs))
        return;
    UserManager& user = UserManager::instance();
    user.SetCounter(LevelCounter(GetItemName()), GetLevelForEquippedItem() + 1, GameMode::UserEvent);
    user.ModifySavedStat(UPGRADE_STAT, 1, GameMode::UserEvent);
    CostHelper::DeductCosts(costs);
    // Comes after the counter is raised, so that the effects are applied at the new level's
    // strength.
    RefreshCurrentEffect();
}

void EnchantmentManager::EquipItem(const GachaBoxItemConfig& boxItemConfig)
{
    // The order matters. The new item's effects come off while it still counts as not worn, and go
    // back on once the tag and pointer have changed, now with the worn multiplier. The previous
    // item is reapplied last, when it has lost that multiplier. On the first equip there is no
    // previous item, and the last step does nothing.
    RemoveEffect(&boxItemConfig);
    const GachaBoxItemConfig* previous = equipedItem;
    UserManager::instance().SetTag(EQUIPPED_TAG, boxItemConfig.name, GameMode::UserEvent);
    RefreshEquippedItem();
    AddEffect(&boxItemConfig);
    RevertEquipedEffect(previous);
}

void EnchantmentManager::RefreshEquippedItem()
{
    equipedItem =
        m_gachaConfig ? FindBoxItem(UserManager::instance().GetTag(EQUIPPED_TAG, "", GameMode::UserEvent)) : nullptr;
    // Fires on every call, also when the worn item is the same as before or there is none.
    OnItemEquipped();
    if (CandidateDialog::instance)
        CandidateDialog::instance->ItemEquipped();
}

const GachaBoxItemConfig* EnchantmentManager::FindBoxItem(std::string_view name) const
{
    if (name.empty())
        return nullptr;
    // The completion item is held apart from the box's regular items, so it is compared first.
    const auto& prize = m_gachaConfig->completionItem;
    return prize && prize->name == name ? &*prize : m_gachaConfig->GetBoxItemConfig(name);
}

void EnchantmentManager::ResetEquipedItemForRetire()
{
    equipedItem = nullptr;
    // The tag must be cleared along with the pointer, or the next RefreshEquippedItem would bring
    // the item back.
    UserManager::instance().SetTag(EQUIPPED_TAG, "", GameMode::UserEvent);
}

void EnchantmentManager::RemoveEffect(const GachaBoxItemConfig* boxItem)
{
    if (const std::string item = ItemNameOf(boxItem); !item.empty())
        ItemManager::instance().RemoveItemEffects(item);
}

void EnchantmentManager::AddEffect(const GachaBoxItemConfig* boxItem)
{
    if (const std::string item = ItemNameOf(boxItem); !item.empty())
        ItemManager::instance().ApplyItemEffects(item);
}

void EnchantmentManager::RevertEquipedEffect(const GachaBoxItemConfig* boxItem)
{
    RemoveEffect(boxItem);
    AddEffect(boxItem);
}
}
