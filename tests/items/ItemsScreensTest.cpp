/*
 * Plays the inventory, spell, tooltip and crafting screens by tapping named widgets, once in each
 * screen layout. Managers are used to put the game in the state a test needs and to read results
 * such as clicks and resources. Several tests change a saved stat and relaunch before they look
 * for what it unlocks. A tap needs its widget's screen to be open, so the order of taps matters.
 */
#include "economy/resources/ResourceManager.h"
#include "economy/stats/GameplayStatManager.h"
#include "engine/input/Automation.h"
#include "items/ItemManager.h"
#include "session/user/UserManager.h"
#include "support/GameTest.h"
#include "ui/UIUtil.h"
#include "ui/dialogs/DialogHelper.h"

namespace landslide
{
IN_BOTH_LAYOUTS(ItemsScreens);

TEST_P(ItemsScreens, TheInventoryMarksNewItemsOnce)
{
    LaunchPastOpening();
    // Five items go in, but four dots are expected: one of these is held without being marked as
    // new.
    for (const char* item : {"chief_of_staff", "energy_drink", "lucky_horseshoe", "prime_time_slot", "relic_hat"})
        ItemManager::instance().AddItem(item);
    // Leaves the inventory open, so it must be closed before a second count. The first visit is
    // what clears the marks, hence 4 and then 0.
    const auto countDots = [this]
    {
        Tap("moreNav/button");
        Tap("MoreDialog/inventoryButton");
        Play(1);
        const auto cells = Find("InventoryDialog/gridItemLayout")->children();
        return std::ranges::count_if(cells, [](SceneObject* cell) { return UIUtil::HasVisibleNotificationDot(cell); });
    };

    EXPECT_EQ(countDots(), 4);
    Screenshot("inventory");
    Tap("InventoryDialog/infoButton");
    Tap("AlertDialog/okButton");
    Tap("InventoryDialog/closeButton");
    EXPECT_EQ(countDots(), 0);
}

TEST_P(ItemsScreens, TheTappingSpellGoesOnAfterARelaunch)
{
    LaunchPastOpening();
    UserManager::instance().ModifySavedStat("candidate_elected", 7);
    Relaunch();
    // No amount of tapping ends this election, and the taps between elections would be lost.
    const auto prolongElection = []
    { GameplayStatManager::instance().ModifyGameplayStatBase("election_goal", 1000000); };
    // Counts the saved clicks gained over one second of play in which the test itself taps
    // nothing.
    const auto clicksInASecond = [this]
    {
        const BigInteger before = UserManager::instance().GetSavedStatAllValue("clicks");
        Play(1);
        return SaturatedInt(UserManager::instance().GetSavedStatAllValue("clicks") - before);
    };
    Tap("candidateNav/button");
    Play(2);
    prolongElection();
    Screenshot("spells-ready");
    Tap("SpellGridItem/button");
    EXPECT_NEAR(clicksInASecond(), 10, 1);
    Screenshot("spells-running");

    Relaunch();
    prolongElection();
    Play(1);
    EXPECT_NEAR(clicksInASecond(), 10, 1);

    // By 150 seconds later the spell has run out, so not one click may be added.
    Relaunch(150);
    Tap("candidateNav/button");
    EXPECT_EQ(clicksInASecond(), 0);
    Screenshot("spells-cooling");
}

// A boost's tooltip goes at the first press of the back key, after its time, and under a dialog that opens.
TEST_P(ItemsScreens, ABoostsTooltipGoesInTime)
{
    LaunchPastOpening();
    UserManager::instance().ModifySavedStat("candidate_elected", 7);
    Relaunch();
    Tap("candidateNav/button");
    Play(2);
    const Widget badge = Find("SpellGridItem/button");
    // The pointer rests on the badge on the web; a phone holds it.
    const auto pointAt = [&]
    {
        if (layout == ScreenLayout::Web)
        {
            // The pointer may still rest on the badge from an earlier call, so it goes elsewhere
            // first and comes to the badge afresh.
            Automation::Move(Find("candidateButton").stagePosition());
            Frames(2);
            Automation::Move(badge.stagePosition());
        }
        else
            Hold(badge, 1);
        Play(0.5);
        return IsShown("ToolTipWindow");
    };

    ASSERT_TRUE(pointAt());
    Screenshot("boost-tooltip");
    PressBack();
    Play(0.5);
    EXPECT_FALSE(IsShown("ToolTipWindow"));
    EXPECT_FALSE(IsShown("FancyConfirmDialog")) << "The back key closes the tooltip, and asks nothing.";

    ASSERT_TRUE(pointAt());
    Play(10);
    EXPECT_FALSE(IsShown("ToolTipWindow"));

    ASSERT_TRUE(pointAt());
    DialogHelper::DisplayFancyAlert(NarratorState::idle, "The polls close at eight.");
    Play(1);
    EXPECT_FALSE(IsShown("ToolTipWindow"));
    Screenshot("boost-tooltip-under-dialog");
}

TEST_P(ItemsScreens, CraftingAsksBeforeItSpendsEverything)
{
    LaunchPastOpening();
    Play(2);
    EXPECT_FALSE(IsShown("CraftingButton"));
    UserManager::instance().ModifySavedStat("ascend", 1);
    Relaunch();
    ResourceManager::instance().SetResource("AscensionTier1", 1000);
    const auto made = [] { return ResourceManager::instance().GetResource("AscensionTier2"); };

    Tap("CraftingButton");
    Tap("CraftingGridItem/craftButton");
    const BigInteger once = made();
    EXPECT_GT(once, 0);
    Play(1);
    Screenshot("crafting");

    // The selector steps through 1, 5, 20, 50 and the maximum, so four taps reach the maximum.
    for (int step = 0; step < 4; ++step)
        Tap("CraftingDialog/amountButton");
    Tap("CraftingGridItem/craftButton");
    Play(1);
    // Nothing more is made until the question is accepted; the first craft, of one, asked nothing.
    EXPECT_EQ(made(), once);
    Screenshot("crafting-confirmation");
    Tap("FancyConfirmDialog/acceptButton");
    EXPECT_GT(made(), once * 5);
    Play(1);
    // Too little is left to pay for another craft.
    EXPECT_FALSE(Find("CraftingGridItem/craftButton").As<Button>().IsInteractable());
}
}
