/*
 * Declares the lookup of the player's texts and the key prefixes it builds on. The getters for
 * named things put a prefix or a pattern around the name and hand the resulting key to GetText,
 * which searches the current table, then the built-in one, and fills in the replacements. Localize
 * is the shortcut for a complete key and reaches the manager through instance(), which creates it
 * if there is none yet.
 */
#pragma once

#include "bignum/BigInteger.h"
#include "core/lifecycle/FeatureManager.h"
#include "core/localization/TextTable.h"

namespace landslide
{
// The values of a text's {{placeholders}}, filled in in this order.
using Replacements = std::vector<std::pair<std::string, std::string>>;

namespace LocalizationPrefix
{
// A prefix ends in an underscore and is joined to the name as it stands: ITEM_NAME and "Sword"
// give "ItemName_Sword". These values are part of the keys in the text tables, so changing one
// means renaming its rows there.
constexpr const char* DIALOG_TITLE = "DialogTitle_";
constexpr const char* ALERT_TITLE = "AlertTitle_";
constexpr const char* ALERT_MESSAGE = "AlertMessage_";
constexpr const char* CONFIRM_TITLE = "ConfirmTitle_";
constexpr const char* CONFIRM_MESSAGE = "ConfirmMessage_";
constexpr const char* LOADING_MESSAGE = "LoadingMessage_";
constexpr const char* RESOURCE_NAME = "ResourceName_";
constexpr const char* RESOURCE_DESCRIPTION = "ResourceDescription_";
constexpr const char* ITEM_NAME = "ItemName_";
constexpr const char* ITEM_DESCRIPTION = "ItemDescription_";
constexpr const char* SPELL_NAME = "SpellName_";
constexpr const char* SPELL_GROUP_NAME = "SpellGroupName_";
constexpr const char* SPELL_GROUP_DESCRIPTION = "SpellGroupDescription_";
// Spelled in lower case, unlike its neighbours, and the keys it forms follow suit.
constexpr const char* CRAFTING_RECIPE_NAME = "crafting_recipe_title_";
constexpr const char* GACHA_BOX_NAME = "GachaBoxName_";
constexpr const char* GRANT_MESSAGE = "GrantMessage_";
constexpr const char* BANK_ACCOUNT_NAME = "BankAccountName_";
constexpr const char* GAME_SALE_DESCRIPTION = "GameSaleDescription_";
constexpr const char* PROGRESSION_LEADERBOARD_TIER = "ProgressionLeaderboardTier_";
constexpr const char* OFFER_POPUP_DESCRIPTION = "OfferPopupDescription_";
// The key says SubTitle although the constant says TITLE, and the rows have to carry the former.
constexpr const char* OFFER_POPUP_TITLE = "OfferPopupSubTitle_";
}

// Every text that the player reads. A missing one shows as its key in angle brackets.
class LocalizationManager : public FeatureManager<LocalizationManager>
{
public:
    // LoadCSV raises this after handing over a new table; Initialize doesn't, so a listener can't
    // take it as the sign that the first texts are there.
    static inline Signal<> OnLocalizationUpdated;

    Task Initialize();
    void LoadCSV(std::string_view txt);

    // Not const, since a lookup may load the fallback table and may change the language of either
    // table.
    std::string GetText(std::string_view key, const Replacements& replacements = {});
    bool HasText(std::string_view key) const;
    // The key is passed before the prefix but joined after it: "Sword" with "ItemName_" looks up
    // "ItemName_Sword".
    std::string GetPrefixedText(std::string_view key, std::string_view prefix, const Replacements& replacements = {});
    bool HasPrefixedText(std::string_view key, std::string_view prefix) const;

    // The amount only chooses between the singular and the plural key of an event's resource; it
    // isn't written into the text.
    std::string GetResourceName(std::string_view resourceType, const BigInteger& amount = 1);
    // Returns an empty string when there is no description, so a caller can test for that instead
    // of showing a bracketed key.
    std::string GetResourceDescription(std::string_view resourceType);
    std::string GetItemName(std::string_view itemName);
    std::string GetItemDescription(std::string_view itemName);
    std::string GetSpellName(std::string_view spellName);
    std::string GetSpellGroupName(std::string_view spellGroupName);
    std::string GetSpellGroupDescription(std::string_view spellGroupName);
    std::string GetCraftingRecipeName(std::string_view craftingRecipeName);
    std::string GetGachaBoxName(std::string_view gachaBoxName);
    std::string GetBankAccountName(std::string_view accountName);
    std::string GetGameSaleDescription(std::string_view suffix);
    std::string GetOfferPopupDescription(std::string_view suffix);
    std::string GetOfferPopupTitle(std::string_view suffix);
    // The event's prefix goes in front of the whole key, ahead of the usual OfferPopup prefix.
    std::string GetOfferPopupDescription(std::string_view suffix, std::string_view eventPrefix);
    std::string GetOfferPopupTitle(std::string_view suffix, std::string_view eventPrefix);
    std::string GetProgressionLeaderboardTierName(int tier);
    std::string GetUserEventSalesDialogDescription();
    std::string GetUserEventSaleDescription(std::string_view saleItemName, const Replacements& replacements = {});
    std::string GetUserEventSaleName(std::string_view saleName);
    std::string GetUserEventTierSaleItemTierText();
    std::string GetUserEventTierSaleItemDescription(std::string_view saleName, std::string_view saleItemName);
    std::string GetLocalizedTimeWarpPackName(std::string_view packName);

private:
    void Load(std::string_view csv);
    void LoadFallback();

    // Holds the texts of the latest successful load, together with the language in use.
    TextTable m_table;
    // Shows where the table of a downloaded version lacks a text, or leaves it empty.
    TextTable m_builtIn;
};

inline std::string Localize(std::string_view key, const Replacements& replacements = {})
{
    return LocalizationManager::instance().GetText(key, replacements);
}
}
