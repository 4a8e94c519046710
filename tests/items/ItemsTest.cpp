/*
 * Checks the rules behind items, spells and crafting through their managers, with no taps on the
 * screen. The fixture supplies small items, spells and recipes and then launches the game, so
 * counts and costs can be worked out from its constructor. Items and the rush spell add staffers,
 * which makes that stat the measure of what counts. Time moves on by Play or by a relaunch with
 * seconds.
 */
#include "core/time/TimeManager.h"
#include "economy/investments/InvestmentManager.h"
#include "economy/resources/ResourceManager.h"
#include "economy/stats/GameplayStatManager.h"
#include "items/ItemManager.h"
#include "items/crafting/CraftingManager.h"
#include "items/spells/SpellEffects.h"
#include "items/spells/SpellManager.h"
#include "session/user/UserManager.h"
#include "support/GameTest.h"

namespace landslide
{
namespace
{
using enum CraftingRecipeState;

// The content must be in place before the launch that ends the constructor. A pin adds 10
// staffers, with at most 5 held and 3 counted; a rush adds 7.
class Items : public GameTest
{
public:
    Items()
    {
        AddItems(R"([
            {"name": "pin", "type": "Simple", "limit": 5, "applicationLimit": 3,
             "effects": [{"effectType": "AddStaffers", "effectOptions": {"amount": 10}}]},
            {"name": "ribbon", "type": "EventBadge",
             "effects": [{"effectType": "AddStaffers", "effectOptions": {"amount": 100}}]},
            {"name": "AllEventBadge", "prereqs": [{"type": "flag", "string": "pooled", "bool": true}],
             "effects": [{"effectType": "AddStaffers", "effectOptions": {"amount": 1}}]}])");
        SetContent("data/config/spells.json", R"([
            {"name": "rush", "type": "Default", "duration": 60, "cooldown": 300, "maxStacks": 3,
             "effects": [{"effectType": "AddStaffers", "effectOptions": {"amount": 7}}]},
            {"name": "default_2", "duration": 60, "effects": [{"effectType": "SpellDefault2Effect"}]}])");
        SetContent("data/config/crafting.json", R"({"recipes": [
            {"name": "pins", "costs": [{"type": "Resource", "parameters": {"resourceType": "Epic", "resourceAmount": "10"}}],
             "rewards": [{"type": "Item", "parameters": {"name": "pin", "count": 2}}]},
            {"name": "gold", "costs": [{"type": "Resource", "parameters": {"resourceType": "Epic", "resourceAmount": "10"}}],
             "rewards": [{"type": "Resource", "parameters": {"resourceType": "Contract", "resourceAmount": "3"}}]},
            {"name": "locked", "prereqs": [{"type": "disabled", "bool": true}]}]})");
        LaunchPastOpening();
    }

    void AddItems(std::string_view list)
    {
        EditContent("data/config/items.json",
                    [&](Json& config)
                    {
                        const Json added = ParseJson(list);
                        for (const Json& item : added.as_array())
                            config.at("items").as_array().push_back(item);
                    });
    }

    static ItemManager& items() { return ItemManager::instance(); }
    static SpellManager& spells() { return SpellManager::instance(); }
    static CraftingManager& crafting() { return CraftingManager::instance(); }
    static const CraftingRecipeConfig& Recipe(std::string_view name)
    {
        return *crafting().craftingRecipeConfigsByName.at(name);
    }
    static BigInteger Staffers() { return GameplayStatManager::instance().GetGameplayStatValue("staffers"); }
    static BigInteger Held(std::string_view type) { return ResourceManager::instance().GetResource(type); }
};
}

TEST_F(Items, CountsKeepToTheirLimitsAndCarryTheirEffectsThroughARelaunch)
{
    items().AddItem("pin", 2);
    // 2 and 4 would make 6, but the limit stops at 5; taking 3 leaves 2, worth 20 staffers.
    items().AddItem("pin", 4);
    items().RemoveItem("pin", 3);
    EXPECT_EQ(items().GetItemCount("pin"), 2);
    EXPECT_EQ(Staffers(), 20);

    items().AddItem("pin", 3);
    Relaunch();
    EXPECT_EQ(Staffers(), 30) << "only three of the five count";

    items().RemoveItem("pin", 5);
    EXPECT_EQ(Staffers(), 0);
    EXPECT_FALSE(items().GetItems(GameMode::Default)->contains("pin"));
}

TEST_F(Items, BadgesCountOnlyTogetherAfterAnAscension)
{
    items().AddItem("ribbon", 2);
    // The 9 does not hold: this count follows the badges held, here 2 ribbons. Until an ascension
    // each ribbon gives its own 100; afterwards 3 ribbons give 1 each.
    items().SetItemCount("AllEventBadge", 9);
    EXPECT_EQ(items().GetItemCount("AllEventBadge"), 2);
    EXPECT_EQ(Staffers(), 200);

    UserManager::instance().ModifySavedStat("ascend", 1);
    items().AddItem("ribbon", 1);
    EXPECT_EQ(Staffers(), 3);
}

TEST_F(Items, SpellStacksQueueApplyOnceAndCoolDown)
{
    const std::int64_t start = ServerTime();
    ASSERT_TRUE(spells().CastSpell("rush", 3));
    // Three stacks are cast, yet the effect is 7 and not 21, because queued stacks run one after
    // another.
    EXPECT_EQ(Staffers(), 7);

    // 100 seconds on, the first stack has ended and two remain, so there is room for one. It
    // queues behind the last, from 180 to 240 seconds after the start.
    Relaunch(100);
    EXPECT_EQ(Staffers(), 7);
    EXPECT_FALSE(spells().CastSpell("rush", 2));
    EXPECT_TRUE(spells().CastSpell("rush", 1));
    EXPECT_THAT(spells().GetSpellModel("rush")->endTimes, testing::ElementsAre(start + 120, start + 180, start + 240));
    // Counts successful casts, not stacks: 3 and 1 make two, and the refused cast adds none.
    EXPECT_EQ(UserManager::instance().GetSavedStatAllValue("spell_cast_count_rush"), 2);

    Play(start + 242 - ServerTime(), 0.25);
    EXPECT_EQ(Staffers(), 0);
    // The cooldown runs from the end of the last stack, 240 + 300 = 540, and then gives all three
    // stacks back together.
    EXPECT_EQ(spells().GetSpellCooldownLeft("rush"), start + 540 - ServerTime());
    EXPECT_FALSE(spells().CastSpell("rush"));

    Relaunch(300);
    EXPECT_EQ(spells().GetAvailableStacks("rush"), 3);
}

TEST_F(Items, TheRallyFollowsTheSizeOfTheBuilding)
{
    SpellDefault2Modifier modifier("rally");
    EXPECT_EQ(modifier.modValue(), 0);
    InvestmentManager::instance().SetInvestmentAmount("investment_default_1", 4);
    Frames();
    EXPECT_EQ(modifier.modValue(), 4369);

    InvestmentManager::instance().SetInvestmentAmount("investment_default_1", 1000);
    Frames();
    const auto income = []
    { return GameplayStatManager::instance().GetGameplayStatValue("investment_bonus_investment_default_1"); };
    const BigInteger plain = income();
    spells().CastSpell("default_2");
    EXPECT_EQ(income() * 100 / plain, 289);
}

TEST_F(Items, AnOfferFollowsTheSelectorThePurseAndTheRoomLeft)
{
    ResourceManager::instance().SetResource("Epic", 75);
    // Rows follow the selector: 1, 5, 20, 50, maximum. 75 Epic pays for 7 golds at 10 each. Pins
    // come in twos and only 5 fit, so that offer is cut to 2 crafts before its cost is judged.
    const std::pair<CraftOffer, CraftOffer> goldAndPins[] = {
        {{Craftable, 1}, {Craftable, 1}},        {{Craftable, 5}, {Craftable, 2}},
        {{CannotCoverCost, 20}, {Craftable, 2}}, {{CannotCoverCost, 50}, {Craftable, 2}},
        {{Craftable, 7}, {Craftable, 2}},
    };
    for (const auto& [gold, pins] : goldAndPins)
    {
        SCOPED_TRACE(crafting().craftAmount);
        EXPECT_EQ(crafting().GetOffer(Recipe("gold")), gold);
        EXPECT_EQ(crafting().GetOffer(Recipe("pins")), pins);
        EXPECT_EQ(crafting().GetOffer(Recipe("locked")).state, PrereqsNotMet);
        crafting().IncrementCraftAmount();
    }
    EXPECT_EQ(crafting().craftAmount, 1);

    crafting().craftAmount = CraftingManager::CRAFT_MAX;
    // This pays for 10^14 crafts, more than an int holds, so the offer stops at the largest int.
    ResourceManager::instance().SetResource("Epic", BigInteger("1000000000000000"));
    EXPECT_EQ(crafting().GetOffer(Recipe("gold")).count, std::numeric_limits<int>::max());
}

TEST_F(Items, TwoRewardsOfOneItemShareItsRoom)
{
    CraftingRecipeConfig recipe = Recipe("pins");
    // One craft now gives 4 pins. Each reward alone would fit twice, but together a second craft
    // would make 8, so only one is made and charged.
    recipe.rewards.push_back(recipe.rewards.front());
    ResourceManager::instance().SetResource("Epic", 20);
    crafting().CraftRecipe(&recipe, 2);
    EXPECT_EQ(items().GetItemCount("pin"), 4);
    EXPECT_EQ(Held("Epic"), 10);
}

TEST_F(Items, ACraftChargesOnlyForWhatItGrants)
{
    ResourceManager::instance().SetResource("Epic", 75);
    // Five are asked for and two fit: 20 Epic goes and 55 stays. The one place left is too small
    // for a pair, hence Maxed.
    crafting().CraftRecipe(&Recipe("pins"), 5);
    EXPECT_EQ(items().GetItemCount("pin"), 4);
    EXPECT_EQ(crafting().GetOffer(Recipe("pins")).state, Maxed);

    // Each is refused with one logged line and no charge: no room for pins, 60 Epic needed with 55
    // held, and a negative count.
    crafting().CraftRecipe(&Recipe("pins"), 1);
    crafting().CraftRecipe(&Recipe("gold"), 6);
    crafting().CraftRecipe(&Recipe("gold"), -1);
    EXPECT_EQ(CountLogged("CraftingManager: Unable to"), 3);
    EXPECT_EQ(Held("Epic"), 55);
    EXPECT_EQ(Held("Contract"), 0);
}
}
