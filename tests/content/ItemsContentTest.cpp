#include "content/ContentTest.h"
#include "economy/speedboost/InvestmentSpeedBoostManager.h"
#include "items/ItemManager.h"
#include "items/crafting/CraftingManager.h"
#include "items/spells/SpellManager.h"
#include "liveops/ads/AdManager.h"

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
        if (!spell->rewardTextKey.empty())
            ExpectText(spell->rewardTextKey);
        if (!spell->group.empty())
            ExpectSpriteKey("spell_group_icon_" + spell->group);
    }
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
        EXPECT_TRUE(item && item->forceApplyOnly) << name;
    }
}

TEST_F(ContentTest, AdBonuses)
{
    const AdsConfig& ads = AdManager::instance().Settings();
    ExpectValid(ads.effects);
    for (const std::string& type : ads.effectsToApply)
        EXPECT_TRUE(AdManager::instance().GetEffectConfig(type)) << type;
    for (const AdHocBonusConfig& bonus : ads.adHocAdBonuses)
    {
        ExpectText("AdHocAds_" + bonus.name + "_present");
        if (bonus.name != AdHocBonusName::SUPER_STACK)
            ExpectText("AdHocAds_" + bonus.name + "_confirm");
        ExpectValid(bonus.effects);
        ExpectValid(bonus.rewards);
    }
}
}
