/*
 * Keeps the player's item counts and the effects that follow from them. PreInitialize merges the
 * main item list with that of the active event into one lookup by name; Initialize then totals the
 * event badges and puts the effects of the available items in force. A change of count goes
 * through SetItemCount, which moves the badge total, stores the count, replaces the item's effects
 * and then tells the listeners. The counts lie in the user model and are looked up by game mode,
 * while the applied effects and the badge total live here and must stay in step with them.
 */
#include "items/ItemManager.h"

#include "core/config/ConfigManager.h"
#include "core/text/StringUtil.h"
#include "items/equipment/EnchantmentManager.h"
#include "liveops/ads/AdManager.h"
#include "liveops/events/ModeConfig.h"
#include "progression/ascension/AscensionManager.h"
#include "rules/prerequisites/PrerequisiteHelper.h"
#include "session/publisher/BrimwellManager.h"
#include "session/user/UserManager.h"
#include "ui/shell/PointsPanel.h"

namespace landslide
{
namespace
{
// Politician and Candidate cards are turned away here, because ApplyPoliticianItemEffects applies
// a card's effects at a level of its own without this test.
bool AppliesEffects(const ItemConfig& item, bool forceApply)
{
    if (item.effects.empty() || item.type == ItemType::Politician || item.type == ItemType::Candidate)
        return false;
    if (item.type == ItemType::EventBadge && (GameManager::InEvent() || ItemManager::AreEventBadgesPooled()))
        return false;
    // forceApply overrides only the forceApplyOnly flag; the refusals above hold even for a forced
    // call.
    return forceApply || !item.forceApplyOnly;
}
}

std::shared_ptr<ItemsConfig> UserEventTemplateConfig::GetItemsConfig() const
{
    return GetOptionalConfig<ItemsConfig>(items);
}

bool ItemManager::AreEventBadgesPooled()
{
    return AscensionManager::instance().IsPostAscension();
}

Task ItemManager::PreInitialize()
{
    itemConfigs.clear();
    itemConfigsByName.clear();
    const auto primary = ConfigManager::GetConfig<ItemsConfig>("config", "items");
    if (!primary)
        co_await Halt();
    co_await NextFrame();

    // The main list must go in first, so that an event's record of the same name replaces it. An
    // event without an item list changes nothing, since Index passes over null.
    Index(primary.get());
    if (const UserEventTemplateConfig* world = ActiveEventTemplate())
        Index(world->GetItemsConfig().get());
    // Filled from the map and not from the two lists, so that a name found in both appears once.
    for (const auto& [name, item] : itemConfigsByName)
        itemConfigs.push_back(item);
    co_await NextFrame();
}

Task ItemManager::Initialize()
{
    if (WarnIfInitialized())
        co_return;
    // The total is rebuilt from the stored counts. The pooled item is left out because its own
    // count is this total: after badges of 2 and 3, including it would add another 5.
    eventBadgesCount = 0;
    for (const ItemConfig* item : itemConfigs)
        if (item->type == ItemType::EventBadge && item->name != ALL_EVENT_BADGES)
            eventBadgesCount = SaturatedSum(eventBadgesCount, GetItemCount(*item));
    // Comes after the badge total, which EffectStrength reads for the pooled item.
    for (const ItemConfig* item : GetAvailableItemConfigs())
        ApplyItemEffects(*item);
    initialized = true;
    BrimwellManager::instance().TryGrantLoginBonusItem();
    co_await NextFrame();
}

const ItemManager::Configs& ItemManager::GetItemConfigs() const
{
    if (itemConfigs.empty())
        Log::Warning("Config is not set.");
    return itemConfigs;
}

const ItemConfig* ItemManager::GetItemConfig(std::string_view itemName) const
{
    const ItemConfig* item = itemConfigsByName.ValueOr(itemName);
    if (!item)
        Log::Warning("Cannot find item config for {}.", itemName);
    return item;
}

// Prerequisites are checked anew on each call, so the result can change as the player progresses.
// The type test comes first and spares the check for items that are filtered out.
ItemManager::Configs ItemManager::GetAvailableItemConfigs(const Types& filterTypes) const
{
    Configs available;
    for (const ItemConfig* item : itemConfigs)
        if ((filterTypes.empty() || std::ranges::count(filterTypes, item->type) > 0) &&
            PrerequisiteHelper::CheckPrerequisites(item->prereqs))
            available.push_back(item);
    return available;
}

// An empty name gives None without the warning that GetItemConfig logs for an unknown one.
ItemType ItemManager::GetItemType(std::string_view itemName) const
{
    const ItemConfig* item = itemName.empty() ? nullptr : GetItemConfig(itemName);
    return item ? item->type : ItemType::None;
}

// An unknown item gives 0, the same value as an item without a limit.
int ItemManager::GetItemLimit(std::string_view itemName) const
{
    const ItemConfig* item = GetItemConfig(itemName);
    return item ? item->limit : 0;
}

// With an applicationLimit of 0 and a limit of 5 the result is 5. If both are 0 the result is 0,
// which EffectStrength takes as no cap.
int ItemManager::GetItemApplicationLimit(const ItemConfig& item)
{
    return item.applicationLimit >= 1 ? item.applicationLimit : item.limit;
}

// The result can be null: GetItemCount then reports 0, and SetItemCount drops the change.
StringMap<int>* ItemManager::GetItems(GameMode gameMode) const
{
    return UserManager::instance().Store(&UserModel::items, gameMode);
}

int ItemManager::GetItemCount(const ItemConfig& item) const
{
    const StringMap<int>* counts = GetItems(item.gameMode);
    return !counts ? 0 : item.name == ALL_EVENT_BADGES ? eventBadgesCount : counts->ValueOr(item.name);
}

int ItemManager::GetItemCount(std::string_view itemName) const
{
    const ItemConfig* item = GetItemConfig(itemName);
    return item ? GetItemCount(*item) : 0;
}

int ItemManager::GetItemRoom(std::string_view itemName) const
{
    const ItemConfig* item = GetItemConfig(itemName);
    if (!item)
        return 0;
    // SetItemCount can push a count past the limit, so the difference is held at zero: with a
    // limit of 5, holding 3 leaves room for 2, and holding 8 leaves 0, not -3.
    return item->limit == 0 ? std::numeric_limits<int>::max() : std::max(item->limit - GetItemCount(*item), 0);
}

void ItemManager::AddItem(std::string_view itemName, int count, bool applyEffect)
{
    const ItemConfig* item = GetItemConfig(itemName);
    if (!item)
        return Log::Warning("Unable to add item {}, item config not found.", itemName);
    const int newCount = SaturatedSum(GetItemCount(*item), count);
    // Compared with the room and not with newCount, because a limit of 0 means unlimited room.
    // With a limit of 5 and 3 held, adding 3 is refused and the count stays 3.
    if (count > GetItemRoom(itemName))
        return Log::Warning("Unable to add item {}, new count ({}) exceeds item limit ({}).", itemName, newCount,
                            item->limit);
    SetItemCount(*item, newCount, applyEffect);
}

void ItemManager::RemoveItem(std::string_view itemName, int count)
{
    const ItemConfig* item = GetItemConfig(itemName);
    if (!item)
        return Log::Warning("Unable to remove item {}, item config not found.", itemName);
    // The count is widened before it is negated, since the lowest int has no positive counterpart
    // in int. Holding 3 and removing 5 gives -2, and the whole removal is refused.
    const int newCount = SaturatedSum(GetItemCount(*item), -std::int64_t{count});
    if (newCount < 0)
        return Log::Warning("Unable to remove item {}, new count ({}) is less than zero.", itemName, newCount);
    SetItemCount(*item, newCount);
}

// The one path by which counts change; AddItem and RemoveItem do their checks and then come here.
// With applyEffect false the item's old effects are still removed, but no new ones are applied.
void ItemManager::SetItemCount(const ItemConfig& item, int count, bool applyEffect)
{
    // The pooled count is derived from the single badges, so it cannot be set directly.
    if (item.name == ALL_EVENT_BADGES)
        return Log::Warning("Trying to grant {} {} illegally!", count, item.name);
    StringMap<int>* counts = GetItems(item.gameMode);
    if (!counts)
        return;

    // Must run before StoreCount, because GetItemCount still has to return the old count. Going
    // from 3 to 5 adds 2 to the total; after the store the difference would be 0.
    if (item.type == ItemType::EventBadge)
        eventBadgesCount = SaturatedSum(eventBadgesCount, std::int64_t{count} - GetItemCount(item));
    StoreCount(*counts, item, count, applyEffect);
    // The total has moved, so the pooled item's effects are renewed at the new strength. They are
    // removed first because ApplyItemEffects refuses an item whose effects are already applied.
    if (item.type == ItemType::EventBadge && ItemManager::AreEventBadgesPooled())
    {
        RemoveItemEffects(ALL_EVENT_BADGES);
        ApplyItemEffects(ALL_EVENT_BADGES);
    }
    // Listeners are called once the count and the effects are in place, so they can read the new
    // state from here.
    itemCountModifiedCallbacks(item.name, count);
    if (!item.onCountChangedAction.empty())
        ExecuteItemAction(item.onCountChangedAction);
}

void ItemManager::SetItemCount(std::string_view itemName, int count)
{
    if (const ItemConfig* item = GetItemConfig(itemName))
        SetItemCount(*item, count);
}

// Does nothing for an item that is not held, as its strength is 0. To change the strength of
// effects in force, remove them first: a second call only logs a warning and keeps the old ones.
void ItemManager::ApplyItemEffects(const ItemConfig& item, bool forceApply)
{
    const int strength = AppliesEffects(item, forceApply) ? EffectStrength(item) : 0;
    if (strength <= 0)
        return;
    if (appliedEffects.contains(item.name))
        return Log::Warning("Exception adding {} item effect: it is applied already.", item.name);
    Effects effects = EffectManager::instance().ApplyEffects(item.effects, "Item-" + item.name, strength);
    appliedEffects[item.name] = std::move(effects);
}

void ItemManager::ApplyItemEffects(std::string_view itemName, bool forceApply)
{
    if (const ItemConfig* item = GetItemConfig(itemName))
        ApplyItemEffects(*item, forceApply);
}

std::string ItemManager::LocalizeAppliedItemEffects(std::string_view itemName) const
{
    return DescribeEffects(appliedEffects.ValueOr(itemName));
}

// These effects are not entered in appliedEffects, so RemoveItemEffects and RemoveAllItemEffects
// do not reach them.
Effects ItemManager::ApplyPoliticianItemEffects(const ItemConfig& card, int lvl)
{
    return EffectManager::instance().ApplyEffects(card.effects, "Item-" + card.name, lvl);
}

// Builds the names that select the description texts. The two investment effects carry their
// target in the name: MultiplyInvestmentSpeed with the investment "Farm" gives
// "MultiplyInvestmentSpeed_Farm". Without an investment they are left out, as are effects with an
// empty type.
std::vector<std::string> ItemManager::GetPoliticianItemEffectTypes(const ItemConfig& item)
{
    std::vector<std::string> types;
    for (const auto& [type, options] : item.effects)
    {
        const bool namesInvestment = type == "MultiplyInvestmentSpeed" || type == "MultiplyInvestmentBonus";
        if (!namesInvestment && !type.empty())
            types.push_back(type);
        else if (const Json* investment = options.if_contains("investment"); investment && namesInvestment)
            types.push_back(type + "_" + FromJson<std::string>(*investment));
        else if (type == "MultiplyInvestmentBonus")
            Log::Info("CAN GET THE INVESTS");
    }
    return types;
}

std::string ItemManager::LocalizePoliticianItemEffectDescription(const ItemConfig& item)
{
    std::string text;
    for (const std::string& type : GetPoliticianItemEffectTypes(item))
        text = StringUtil::AppendWithNewLines(text, Localize("politician_effect_desc_" + type), 2);
    return text;
}

// The counter holds the count at which the item was last marked old. With 2 seen and 3 held it is
// new; marking it stores 3. If the count then falls to 1, the item is not new again until it
// passes 3.
bool ItemManager::IsItemMarkedNew(const ItemConfig& item) const
{
    return UserManager::instance().GetCounter(SEEN_COUNTER_PREFIX + item.name, item.gameMode) < GetItemCount(item);
}

void ItemManager::MarkItemAsOld(const ItemConfig& item)
{
    UserManager::instance().SetCounter(SEEN_COUNTER_PREFIX + item.name, GetItemCount(item), item.gameMode);
}

bool ItemManager::IsAnyItemMarkedNew(const Types& filterTypes) const
{
    return std::ranges::any_of(GetAvailableItemConfigs(filterTypes),
                               [this](const ItemConfig* item) { return IsItemMarkedNew(*item); });
}

// A later record takes the place of an earlier one of its name.
void ItemManager::Index(const ItemsConfig* source)
{
    if (source)
        for (const ItemConfig& item : source->items)
            itemConfigsByName[item.name] = &item;
}

// A count of zero or less leaves no entry in the map. The count is written before the effects are
// renewed, since their strength is worked out from it.
void ItemManager::StoreCount(StringMap<int>& counts, const ItemConfig& item, int count, bool applyEffect)
{
    if (count > 0)
        counts[item.name] = count;
    else
        counts.erase(item.name);
    RemoveItemEffects(item.name);
    if (applyEffect)
        ApplyItemEffects(item);
}

// Copies above the cap add nothing: 8 held with a cap of 5 and an enchantment strength of 2 give 5
// * 2 = 10. A cap below 1 lets all copies count.
int ItemManager::EffectStrength(const ItemConfig& item) const
{
    const int cap = GetItemApplicationLimit(item);
    const int count = cap >= 1 ? std::min(GetItemCount(item), cap) : GetItemCount(item);
    return count > 0 ? SaturatedProduct(count, EnchantmentManager::instance().GetStrengthOf(item.name)) : 0;
}

// Config names the action by text, so a new action needs a branch here; an unknown name is logged
// and otherwise ignored.
void ItemManager::ExecuteItemAction(std::string_view actionName)
{
    if (actionName != "AdManager.RefreshStackableBonuses")
        return Log::Warning("Unhandled item action {}", actionName);
    AdManager::instance().RefreshStackableBonuses();
    if (PointsPanel::instance)
        PointsPanel::instance->ReinitializeAdButton();
}
}
