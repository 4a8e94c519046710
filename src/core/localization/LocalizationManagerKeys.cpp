/*
 * Turns the names of game things into text keys and looks them up. The getters differ mainly in
 * their prefix or pattern, and a missing text comes back as its key in angle brackets, except for
 * a resource's description. Resource names and descriptions also depend on the event world, which
 * is asked for anew at each call, so the same resource can read differently once the world
 * changes.
 */
#include "core/localization/LocalizationManager.h"

#include "core/text/StringUtil.h"
#include "economy/resources/ResourceManager.h"
#include "liveops/events/UserEventManager.h"

namespace landslide
{
namespace
{
// An event's resources have other names in each world.
std::string EventWorldOf(std::string_view resourceType)
{
    // Ordinary resources have an empty world, so UserEventManager isn't asked about them.
    return ResourceManager::IsEventResource(resourceType) ? UserEventManager::instance().GetEligibleTemplateName() : "";
}
}

std::string LocalizationManager::GetResourceName(std::string_view resourceType, const BigInteger& amount)
{
    const std::string world = EventWorldOf(resourceType);
    // In a world "Mars", the resource "Votes" gives "ResourceName_Votes_plural_Mars" for an amount
    // of 5 and "ResourceName_Votes_Mars" for 1 or 0. Without a world the key is
    // "ResourceName_Votes" whatever the amount, so those names have a single form.
    const std::string suffix = world.empty() ? "" : (amount > 1 ? "_plural_" : "_") + world;
    return GetPrefixedText(std::string(resourceType) + suffix, LocalizationPrefix::RESOURCE_NAME);
}

std::string LocalizationManager::GetResourceDescription(std::string_view resourceType)
{
    const std::string key = StringUtil::AppendWithSubstring(resourceType, EventWorldOf(resourceType), "_");
    constexpr std::string_view PREFIX = LocalizationPrefix::RESOURCE_DESCRIPTION;
    // Asking first keeps the bracketed key of a missing text away from the player. HasText is also
    // false before the manager is initialized, so the description is empty then too.
    return HasPrefixedText(key, PREFIX) ? GetPrefixedText(key, PREFIX) : "";
}

std::string LocalizationManager::GetItemName(std::string_view itemName)
{
    // An item "Sword" is looked up as "ItemName_Sword", and its description under the same name
    // with the other prefix.
    return GetPrefixedText(itemName, LocalizationPrefix::ITEM_NAME);
}

std::string LocalizationManager::GetItemDescription(std::string_view itemName)
{
    return GetPrefixedText(itemName, LocalizationPrefix::ITEM_DESCRIPTION);
}

std::string LocalizationManager::GetSpellName(std::string_view spellName)
{
    return GetPrefixedText(spellName, LocalizationPrefix::SPELL_NAME);
}

std::string LocalizationManager::GetSpellGroupName(std::string_view spellGroupName)
{
    // Takes the name of the group, not of a spell: groups have prefixes of their own, so a group
    // and a spell of the same name don't collide.
    return GetPrefixedText(spellGroupName, LocalizationPrefix::SPELL_GROUP_NAME);
}

std::string LocalizationManager::GetSpellGroupDescription(std::string_view spellGroupName)
{
    return GetPrefixedText(spellGroupName, LocalizationPrefix::SPELL_GROUP_DESCRIPTION);
}

std::string LocalizationManager::GetCraftingRecipeName(std::string_view craftingRecipeName)
{
    // A recipe "Ring" is looked up as "crafting_recipe_title_Ring".
    return GetPrefixedText(craftingRecipeName, LocalizationPrefix::CRAFTING_RECIPE_NAME);
}

std::string LocalizationManager::GetGachaBoxName(std::string_view gachaBoxName)
{
    return GetPrefixedText(gachaBoxName, LocalizationPrefix::GACHA_BOX_NAME);
}

std::string LocalizationManager::GetBankAccountName(std::string_view accountName)
{
    return GetPrefixedText(accountName, LocalizationPrefix::BANK_ACCOUNT_NAME);
}

std::string LocalizationManager::GetGameSaleDescription(std::string_view suffix)
{
    return GetPrefixedText(suffix, LocalizationPrefix::GAME_SALE_DESCRIPTION);
}

std::string LocalizationManager::GetOfferPopupDescription(std::string_view suffix)
{
    // The suffix alone tells the offers apart here; the overload with an event prefix reads a
    // separate set of keys.
    return GetPrefixedText(suffix, LocalizationPrefix::OFFER_POPUP_DESCRIPTION);
}

std::string LocalizationManager::GetOfferPopupTitle(std::string_view suffix)
{
    return GetPrefixedText(suffix, LocalizationPrefix::OFFER_POPUP_TITLE);
}

std::string LocalizationManager::GetOfferPopupDescription(std::string_view suffix, std::string_view eventPrefix)
{
    // With the prefix "Mars" and the suffix "Gold" the key is "Mars_OfferPopupDescription_Gold".
    // There is no step back to the key without the event, so each event needs its own row.
    return GetText(fmt::format("{}_{}{}", eventPrefix, LocalizationPrefix::OFFER_POPUP_DESCRIPTION, suffix));
}

std::string LocalizationManager::GetOfferPopupTitle(std::string_view suffix, std::string_view eventPrefix)
{
    return GetText(fmt::format("{}_{}{}", eventPrefix, LocalizationPrefix::OFFER_POPUP_TITLE, suffix));
}

std::string LocalizationManager::GetProgressionLeaderboardTierName(int tier)
{
    // The number goes into the key unchanged, so tier 3 is "ProgressionLeaderboardTier_3" and a
    // tier without a row shows as its bracketed key.
    return GetPrefixedText(std::to_string(tier), LocalizationPrefix::PROGRESSION_LEADERBOARD_TIER);
}

std::string LocalizationManager::GetUserEventSalesDialogDescription()
{
    return GetText("UserEventSalesDialogDescription");
}

std::string LocalizationManager::GetUserEventSaleDescription(std::string_view saleItemName,
                                                             const Replacements& replacements)
{
    // The name stands in the middle of this key, so the prefix helpers don't fit: "Gold" gives
    // "UserEventSale_Gold_Description". The replacements fill the placeholders of the text, not of
    // the key.
    return GetText(fmt::format("UserEventSale_{}_Description", saleItemName), replacements);
}

std::string LocalizationManager::GetUserEventSaleName(std::string_view saleName)
{
    return GetText(fmt::format("UserEventSale_{}_Name", saleName));
}

std::string LocalizationManager::GetUserEventTierSaleItemTierText()
{
    // One label shared by the tier items of all sales, hence no name in the key.
    return GetText("UserEventSale_TierItem_TierLabelText");
}

std::string LocalizationManager::GetUserEventTierSaleItemDescription(std::string_view saleName,
                                                                     std::string_view saleItemName)
{
    // Both names are needed, as an item may read differently in each sale: "Spring" and "Gold"
    // give "UserEventSale_Spring_TierItem_Gold_Description".
    return GetText(fmt::format("UserEventSale_{}_TierItem_{}_Description", saleName, saleItemName));
}

std::string LocalizationManager::GetLocalizedTimeWarpPackName(std::string_view packName)
{
    // Packs share the prefix of shop items, which is written out here because LocalizationPrefix
    // has no constant for it.
    return GetPrefixedText(packName, "ShopItemName_");
}
}
