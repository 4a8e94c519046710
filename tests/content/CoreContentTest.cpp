/*
 * Checks content that cuts across features: unique asset names and table keys, the files behind
 * sprites and sounds, loading messages and templates, then resources, items, grants and
 * endorsements. The table tests read the CSV files straight from the assets, and the template test
 * builds views in a live scene. The remaining tests walk the configs that the managers have loaded
 * and pass them to the fixture's checks.
 */
#include "content/ContentTest.h"
#include "core/audio/AudioManager.h"
#include "core/config/ConfigManager.h"
#include "core/lifecycle/GameConfig.h"
#include "core/lifecycle/LifecycleSteps.h"
#include "core/text/Csv.h"
#include "economy/resources/ResourceManager.h"
#include "items/ItemManager.h"
#include "politics/endorsements/EndorsementEffect.h"
#include "politics/endorsements/EndorsementManager.h"
#include "rules/grants/GrantHelper.h"

#include <set>

namespace landslide
{
namespace
{
TEST_F(ContentTest, NamesAndKeysAreUnique)
{
    std::set<std::string> stems;
    // One set serves assets of all kinds, in lower case, so "Hero" and "hero" clash even when one
    // is a sprite and the other a template. Lookups such as the one for the tables below give a
    // name and no kind.
    for (const Asset& asset : Assets::All(AssetKind::Any))
        EXPECT_TRUE(stems.insert(Strings::ToLower(asset.name)).second) << asset.file;
    for (const char* table : {"Localization", "Sprites"})
    {
        // A fresh set for each table: the same key may stand in both tables, but only once in
        // each.
        std::set<std::string> keys;
        for (const CsvRow& row : ReadCsv(Assets::Find(table).Read()))
        {
            EXPECT_EQ(row.size(), 2U) << row[0];
            EXPECT_TRUE(keys.insert(row[0]).second) << row[0];
        }
    }
}

TEST_F(ContentTest, EverySpriteKeyAndSoundLeadsToAFile)
{
    // The last field of a row is the sprite's name, the first its key.
    for (const CsvRow& row : ReadCsv(Assets::Find("Sprites").Read()))
        ExpectSprite(row.back());
    for (const AudioClipConfig& sound : ConfigManager::GetConfig<AudioConfig>("config", "audio")->clips)
        EXPECT_TRUE(Assets::Find(sound.clip, AssetKind::Sound)) << sound.clip;
}

TEST_F(ContentTest, EveryLoadingStepHasItsMessage)
{
    using namespace LifecycleSteps;
    // The steps are listed here and not run; only their method name and manager type are read, to
    // make up the key of the message.
    for (const Actions& steps :
         {BeforeConfiguration(), AfterConfiguration(), SoftRestart(true), PreSwitchMode(), SwitchMode()})
        for (const GameManager::ManagerAction& step : steps)
            ExpectText(fmt::format("LoadingMessage_{}_{}", EnumName(step.methodName), step.managerType));
}

// Instantiating reports every unknown type, field and handler, every unbound part and every warning as an error.
TEST_F(ContentTest, EveryTemplateFitsItsComponents)
{
    SceneObject& shelf = Scene::Create("shelf");
    // The views hang below an inactive parent, which is why the search for labels must include
    // inactive objects.
    shelf.SetActive(false);
    for (const Asset& asset : Assets::All(AssetKind::Template))
    {
        // Only the innermost folder counts: a template in views/kit is skipped, one in kit/more is
        // not.
        const std::filesystem::path folder = std::filesystem::path(asset.file).parent_path().filename();
        if (folder == "kit" || folder == "parts")
            continue;
        SCOPED_TRACE(asset.name);
        const Widget view = Scene::Instantiate(Template{asset}, &shelf);
        // Fatal, since the lines below use the view.
        ASSERT_TRUE(view);
        view.LayOut();
        for (const Label& label : view.FindAll<Label>(Search::IncludeInactive))
            ExpectFilledIn(label.text());
        // Destroyed within the loop, so that the views do not pile up on the shelf.
        view->DestroyImmediate();
    }
}

TEST_F(ContentTest, ResourcesItemsAndGrants)
{
    for (const ResourceItemConfig* resource : ResourceManager::instance().resourceItemConfigs)
    {
        ExpectText("ResourceName_" + resource->type);
        ExpectSpriteKey("resource_icon_" + resource->type);
        ExpectValid(resource->prereqs);
        ExpectValid(resource->effects);
    }
    for (const ItemConfig* item : ItemManager::instance().itemConfigs)
    {
        ExpectValid(item->prereqs);
        ExpectValid(item->effects);
    }
    for (const GrantConfig& grant : GrantHelper::GetGrantConfigs())
    {
        ExpectText("GrantMessage_" + grant.name);
        ExpectValid(grant.prereqs);
        ExpectValid(grant.rewards);
    }
    // Two single costs, wrapped in a list to go through the same check as the others.
    ExpectValid(Costs{GameManager::GetConfig()->idleConfig.goldAmountCost,
                      GameManager::GetConfig()->levelupConfig.goldAmountCost});
}

TEST_F(ContentTest, Endorsements)
{
    for (const EndorsementConfig& endorsement : *EndorsementManager::instance().GetEndorsementConfigs())
    {
        ExpectText("endorsement_name_" + endorsement.name);
        ExpectSprite(endorsement.name + "_icon");
        for (const EndorsementSkillConfig& skill : endorsement.skills)
        {
            ExpectText("endorsement_skill_" + skill.name);
            ExpectSpriteKey("endorsement_skill_icon_" + skill.name);
            ExpectValid(skill.prereqs);
            ExpectValid(std::vector<EffectConfig>{{skill.effectType, skill.effectOptions}});
            // The check above creates the effect through BaseEffect. Its text is checked again as
            // made through EndorsementEffect, which is also given the skill's highest level.
            ExpectFilledIn(
                EndorsementEffect::CreateEffect(skill.effectType, skill.effectOptions, "", 1, skill.MaxLevel())
                    ->GetLocalizedDescription());
        }
    }
}
}
}
