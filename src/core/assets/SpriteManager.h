/*
 * Declares one shared way to a sprite and many thin getters on top of it. A getter builds a key
 * from a fixed pattern and its argument, the table turns the key into a sprite name, and the name
 * is looked up among the loaded sprites. Some getters skip the table and build the sprite name
 * itself, so a new picture needs a table row in one case and an exact asset name in the other. The
 * inline getters here all take the first way, through Keyed.
 */
#pragma once

#include "core/lifecycle/FeatureManager.h"

#include <set>

namespace landslide
{
// Every picture that the game asks for: by name, or by a key that the sprite table maps to a name.
// What resolves to nothing shows the placeholder.
class SpriteManager : public FeatureManager<SpriteManager>
{
public:
    // The numeric values, 0 for EMPTY to 4 for FULL, go into banner keys, so reordering or
    // inserting a step changes which key is asked for.
    enum class OFFSHORE_PERCENT
    {
        EMPTY,
        QUARTER,
        HALF,
        THREE_QUARTERS,
        FULL,
    };

    // Looked up when the manager is constructed, before Initialize, which only warns if it is
    // empty. GetSprite returns it when neither of its names resolves.
    Sprite missingSprite{Assets::Find("placeholder", AssetKind::Sprite)};

    Task Initialize();
    void LoadCSV(std::string_view text);
    void UpdateCSV(std::string_view text) { LoadCSV(text); }

    Sprite GetSprite(std::string_view spriteName, std::string_view defaultSpriteName = "");
    // Gives an empty string both for an unknown key and for a key with an empty value. Suppress
    // the log where that is a normal answer.
    std::string GetSpriteName(std::string_view key, bool suppressDebugLog = false) const;
    // The default is a sprite name, not a key: it reaches GetSprite without going through the
    // table.
    Sprite GetSpriteByKey(std::string_view key, std::string_view defaultSpriteName = "");

    std::string GetDefaultShopSpriteName(std::string_view item);
    std::string GetEventShopSpriteName(std::string_view item);
    // Tells whether the table names a background, not whether that sprite can be loaded.
    bool HasShopBackground(std::string_view item);
    Sprite GetResourceIcon(std::string_view type);
    Sprite GetAlignmentIcon();
    Sprite GetPoliticianAlignmentIcon(std::string_view alignment);
    Sprite GetPoliticianIcon(std::string_view name);
    Sprite GetCandidateIcon(std::string_view gender);
    Sprite GetInvestmentIcon(std::string_view investment);
    Sprite GetInvestmentBackground(std::string_view investment);
    Sprite GetSpellIcon(std::string_view spell);
    // Gives an empty sprite, not the placeholder, when the table has no name for the upgrade, so
    // callers must be ready for one.
    Sprite GetUpgradeSubIcon(std::string_view upgrade);
    Sprite GetEndorsementIcon(std::string_view endorsement);
    Sprite GetGachaBoxGridItemBackground(std::string_view rarity);
    Sprite GetGachaBoxGridItemBackgroundPressed(std::string_view rarity);
    Sprite GetGachaBoxGridItemBorder();
    Sprite GetBankAccountBannerByPercent(std::string_view account, OFFSHORE_PERCENT fill);
    Sprite GetEventOfferPopupIcon(std::string_view prefix, std::string_view suffix);
    Sprite GetSurpriseItemIconUi(std::string_view item, bool byAlignment);
    Sprite GetUserEventSaleSprite(std::string_view sale);

    Sprite GetShopBackground(std::string_view item) { return Keyed("shop_background_{}", item); }
    Sprite GetItemIcon(std::string_view item) { return Keyed("item_icon_{}", item); }
    Sprite GetEventIcon(std::string_view event) { return Keyed("event_icon_{}", event); }
    Sprite GetSpellGroupIcon(std::string_view group) { return Keyed("spell_group_icon_{}", group); }
    Sprite GetUpgradeIcon(std::string_view upgrade) { return Keyed("upgrade_icon_{}", upgrade); }
    Sprite GetEndorsementSkillIcon(std::string_view skill) { return Keyed("endorsement_skill_icon_{}", skill); }
    Sprite GetTrophyIcon(std::string_view trophy) { return Keyed("trophy_icon_{}", trophy); }
    Sprite GetGameHelpSprite(std::string_view page) { return Keyed("game_help_{}", page); }
    Sprite GetBankAccountIcon(std::string_view account) { return Keyed("bank_account_icon_{}", account); }
    Sprite GetDisabledBankAccountIcon(std::string_view account)
    {
        return Keyed("bank_account_icon_{}_disabled", account);
    }
    Sprite GetBankAccountBanner(std::string_view account) { return Keyed("bank_account_banner_{}", account); }
    Sprite GetEpicBadgeMilestoneIcon(int tier) { return Keyed("epic_badge_milestone_icon_{}", tier); }
    Sprite GetEpicBadgeMilestoneEmptyIcon(int tier) { return Keyed("epic_badge_milestone_empty_icon_{}", tier); }
    Sprite GetEventPromoBanner(std::string_view event) { return Keyed("event_promo_banner_{}", event); }
    Sprite GetEventInfoBanner(std::string_view event) { return Keyed("event_info_banner_{}", event); }
    Sprite GetEventShopBackground(std::string_view event) { return Keyed("event_shop_background_{}", event); }
    Sprite GetEventGridBackground(std::string_view event) { return Keyed("event_grid_background_{}", event); }
    Sprite GetEventCharacter(std::string_view event) { return Keyed("event_character_{}", event); }
    Sprite GetGameSaleIcon(std::string_view suffix) { return Keyed("game_sale_icon_{}", suffix); }
    Sprite GetOfferPopupIcon(std::string_view suffix) { return Keyed("offer_popup_icon_{}", suffix); }
    Sprite GetProgressionLeaderboardTierIcon(int tier) { return Keyed("progression_leaderboard_tier_icon_{}", tier); }
    Sprite GetSalesSprite(std::string_view index) { return Keyed("sale_icon_{}", index); }
    Sprite GetSalesSpriteBackGround(std::string_view index) { return Keyed("sale_sprite_{}", index); }

private:
    // Only the record of names asked is dropped. The sprites stay, and serve until a new load
    // replaces them.
    void OnAssetsUpdated() { m_updatedSprites.clear(); }
    Sprite Find(std::string_view name);

    // The pattern is a run-time value here, hence fmt::runtime: a malformed one throws when the
    // getter is called instead of failing to compile. The pattern "trophy_icon_{}" with "gold"
    // looks up the key trophy_icon_gold.
    template<class T>
    Sprite Keyed(std::string_view pattern, const T& subject)
    {
        return GetSpriteByKey(fmt::format(fmt::runtime(pattern), subject));
    }

    // Holds the built-in sprites at first; Find overwrites an entry when the bundles supply a
    // sprite of that name.
    StringMap<Sprite> m_spritesByName;
    StringMap<std::string> m_spriteNamesByKey;
    // Names that the bundles were asked for since the last update, whether or not they had them.
    std::set<std::string, std::less<>> m_updatedSprites;
};
}
