/*
 * Checks spells, crafting recipes, speed boost items and ad bonuses, mostly by building keys from
 * a config's name and passing its lists to the fixture's checks. The test of names differs: it
 * compares the localized texts of upgrades and spells with one another, so two different keys can
 * still clash.
 */
#include "content/ContentTest.h"
#include "core/localization/LocalizationManager.h"
#include "economy/speedboost/InvestmentSpeedBoostManager.h"
#include "items/ItemManager.h"
#include "items/crafting/CraftingManager.h"
#include "items/spells/SpellManager.h"
#include "liveops/ads/AdManager.h"
#include "progression/upgrades/UpgradeManager.h"

#include <map>

namespace landslide
{
TEST_F(ContentTest, Spells)
{
    for (const auto& [name, spell] : SpellManager::instance().spellConfigsByName)
    {
        ExpectText("SpellName_" + name);
        ExpectSpriteKey("spell_icon_" + name);
        ExpectValid(spell->prereqs);
        ExpectValid(spell->effects);
        ExpectFilledIn(SpellManager::instance().LocalizeSpellEffects(name, 1));
        // The reward text and the group are optional: an empty one means that there is nothing to
        // look up.
        if (!spell->rewardTextKey.empty())
            ExpectText(spell->rewardTextKey);
        if (!spell->group.empty())
            ExpectSpriteKey("spell_group_icon_" + spell->group);
    }
}

// The upgrades and the boosts share the bar, the shop and the rewards' texts: a name of two leaves the player guessing
// which one they have.
TEST_F(ContentTest, UpgradesAndBoostsHaveNamesOfTheirOwn)
{
    // From the text shown to the key that claimed it first.
    std::map<std::string, std::string> owners;
    const auto claim = [this, &owners](const std::string& key)
    {
        ExpectText(key);
        // emplace leaves an existing entry alone and returns it. If two keys both read "Rally",
        // the second gets isNew as false and the first key in owner->second, so the message names
        // both.
        const auto [owner, isNew] = owners.emplace(Localize(key), key);
        EXPECT_TRUE(isNew) << key << " is named as " << owner->second;
    };
    for (const UpgradeItemConfig* upgrade : UpgradeManager::instance().upgradeItemConfigs)
        claim("upgrade_title_" + upgrade->name);
    for (const auto& [name, spell] : SpellManager::instance().spellConfigsByName)
        claim("SpellName_" + name);
}

TEST_F(ContentTest, Recipes)
{
    ExpectValid(CraftingManager::instance().config->prereqs);
    for (const CraftingRecipeConfig& recipe : CraftingManager::instance().config->recipes)
    {
        ExpectText("crafting_recipe_title_" + recipe.name);
        ExpectValid(recipe.prereqs);
        ExpectValid(recipe.costs);
        ExpectValid(recipe.rewards);
    }
}

TEST_F(ContentTest, SpeedBoostItemsWorkOnlyDuringABoost)
{
    for (const std::string& name : InvestmentSpeedBoostManager::instance().config->speedBoostItems)
    {
        const ItemConfig* item = ItemManager::instance().GetItemConfig(name);
        // The null check comes first, so an unknown name fails the test instead of being
        // dereferenced.
        EXPECT_TRUE(item && item->forceApplyOnly) << name;
    }
}

TEST_F(ContentTest, AdBonuses)
{
    const AdsConfig& ads = AdManager::instance().Settings();
    ExpectValid(ads.effects);
    // These refer to effects by type, and each type must lead to a config.
    for (const std::string& type : ads.effectsToApply)
        EXPECT_TRUE(AdManager::instance().GetEffectConfig(type)) << type;
    for (const AdHocBonusConfig& bonus : ads.adHocAdBonuses)
    {
        ExpectText("AdHocAds_" + bonus.name + "_present");
        // SUPER_STACK needs only its _present text; any other bonus needs a _confirm text as well.
        if (bonus.name != AdHocBonusName::SUPER_STACK)
            ExpectText("AdHocAds_" + bonus.name + "_confirm");
        ExpectValid(bonus.effects);
        ExpectValid(bonus.rewards);
    }
}
}
