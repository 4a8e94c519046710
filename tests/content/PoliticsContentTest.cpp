/*
 * Checks candidate milestones, politicians and gacha boxes. Milestones are crossed with
 * candidates, and the sprite keys and template names are joined from both, so a new milestone or
 * candidate may call for art for each of its pairings. Politicians are read as they stand in the
 * newly launched game, while their recipes and the boxes come from the configs.
 */
#include "content/ContentTest.h"
#include "economy/costs/CostHelper.h"
#include "items/ItemManager.h"
#include "politics/candidate/CandidateManager.h"
#include "politics/candidate/CandidatesConfig.h"
#include "politics/politicians/PoliticianManager.h"
#include "politics/politicians/PoliticianSystemConfig.h"
#include "politics/politicians/views/PoliticianViewUtil.h"
#include "shop/boxes/GachaBoxManager.h"

namespace landslide
{
namespace
{
TEST_F(ContentTest, MilestonesAscendFromZeroAndOweFreeBoxes)
{
    int previous = -1;
    for (const CandidateMilestoneConfig& milestone : CandidateManager::instance().GetCandidateMilestones())
    {
        // A previous level of -1 means that no milestone has been seen, so the first must be level
        // 0 and each later one must be higher than the one before. Levels 0, 5, 5 fail at the
        // second 5.
        EXPECT_TRUE(previous < 0 ? milestone.level == 0 : milestone.level > previous) << milestone.level;
        previous = milestone.level;
        for (const CandidateItemConfig& candidate : CandidateManager::instance().config->candidates)
        {
            ExpectSpriteKey(milestone.background + "_" + candidate.alignment);
            ExpectTemplate(candidate.name + "_" + milestone.templateSkinNumber);
        }
        for (const MilestoneItemConfig& item : milestone.milestonesItems)
            ExpectTemplate(item.template_name);
        for (const RewardConfig& reward : milestone.rewards)
        {
            const GachaBoxConfig* box = GachaBoxManager::instance().GetGachaBoxConfig(reward.Text("name"));
            // A milestone may only give boxes that cost nothing and are of the Unlimited type. The
            // null check comes first, as the name may lead to no box.
            EXPECT_TRUE(box && box->costs.empty() && box->type == GachaBoxType::Unlimited) << milestone.level;
        }
    }
}

TEST_F(ContentTest, PoliticiansHaveFiguresBonusesAndAFreeFirstLevel)
{
    for (const PoliticianPtr& card : PoliticianManager::instance().politicians)
    {
        EXPECT_EQ(card->GetLevel(), 1) << card->name();
        ExpectFilledIn(card->LocalizedName + card->LocalizedDescription);
        ExpectTemplate("politician_" + card->name());
        // The template under the plain name and the effect texts below are asked only of
        // politicians that are not starters.
        if (card->IsStarter())
            continue;
        ExpectTemplate(card->name());
        ExpectFilledIn(ItemManager::LocalizePoliticianItemEffectDescription(card->itemConfig));
        EXPECT_NE(PoliticianViewUtil::GetPoliticianEffectValueAtLevel(card->itemConfig, 1, "%"), "") << card->name();
    }
    for (const PoliticianRecipeConfig& recipe : PoliticianManager::instance().config->Recipes)
    {
        // One list of costs per level. Fatal, because the lines below index into the lists; ssize
        // is signed, like the level it is compared with.
        ASSERT_EQ(std::ssize(recipe.costs), recipe.maxLevel);
        // costs[0] is for the first level: its entry 0 is an amount of a resource and its entry 1
        // a count. Both must be zero for that level to be free.
        EXPECT_EQ(CostHelper::GetResourceAmount(recipe.costs[0][0]), BigInteger(0));
        EXPECT_EQ(CostHelper::GetCount(recipe.costs[0][1]), 0);
    }
}

TEST_F(ContentTest, Boxes)
{
    for (const GachaBoxConfig& box : GachaBoxManager::instance().config->gachaBoxes)
    {
        ExpectText("GachaBoxName_" + box.name);
        ExpectSpriteKey("gacha_box_icon_" + box.name);
        ExpectValid(box.costs);
        for (const GachaBoxItemConfig& item : box.boxItems)
            ExpectValid(item.rewards);
    }
}
}
}
