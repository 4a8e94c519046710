#include "core/localization/LocalizationManager.h"
#include "economy/resources/ResourceManager.h"
#include "items/spells/SpellManager.h"
#include "items/spells/views/SpellGroupPurchaseDialog.h"
#include "shop/catalogue/ShopConfig.h"
#include "support/GameTest.h"
#include "ui/dialogs/DialogManager.h"

namespace landslide
{
IN_BOTH_LAYOUTS(SpellGroupScreens);

namespace
{
// The supervisors' shifts for sale, at 10 Gold each.
ShopItemConfig Shifts()
{
    return Deserialize<ShopItemConfig>(R"({"name": "shifts", "purchaseType": "SpellGroup",
        "spellGroupName": "supervisors", "resourceType": "Premium", "resourceCost": "10"})");
}

// The window keeps the item, which must outlive it.
const SpellConfig& OpenShifts(const ShopItemConfig& shifts, int stacksFree, int gold)
{
    SpellManager& spells = SpellManager::instance();
    const SpellConfig& spell = *spells.GetUnlockedSpellConfigsByGroup("supervisors").front();
    spells.CastSpell(spell.name, spell.maxStacks - stacksFree);
    ResourceManager::instance().SetResource("Premium", gold);
    DialogManager::Open<SpellGroupPurchaseDialog>(shifts);
    return spell;
}
}

TEST_P(SpellGroupScreens, BuysOnlyTheStacksThereIsRoomFor)
{
    LaunchPastOpening();
    const ShopItemConfig shifts = Shifts();
    const SpellConfig& spell = OpenShifts(shifts, 4, 100);

    Tap("SpellGroupPurchaseDialog/amountButton");
    Play(0.5);
    Screenshot("spell-group");
    EXPECT_EQ(TextOf("SpellGroupPurchaseGridItem/buyLabel"), "+16h");
    Tap("SpellGroupPurchaseGridItem/buyButton");
    // The question counts shifts, as the row does, with their time and the most that can be booked.
    EXPECT_THAT(TextsIn(Find("FancyConfirmDialog")),
                testing::HasSubstr("Book <b>4 shifts</b> of <b>" + Localize("SpellName_" + spell.name) +
                                   "</b>, 4h each and 16h in all? Bookings stop at 3d."));
    Tap("FancyConfirmDialog/acceptButton");
    Play(0.5);
    EXPECT_EQ(ResourceManager::instance().GetResource("Premium"), 60);
    EXPECT_EQ(SpellManager::instance().GetAvailableStacks(spell.name), 0);
    EXPECT_FALSE(Find("SpellGroupPurchaseGridItem/buyButton").As<Button>().IsInteractable());
}

// Shifts that add up past a day are named to the hour, so that the rows below tell apart.
TEST_P(SpellGroupScreens, BuyMaxNamesItsTimeToTheHour)
{
    LaunchPastOpening();
    const ShopItemConfig shifts = Shifts();
    OpenShifts(shifts, 17, 1000);
    for (int tap = 0; tap < 3; ++tap)
        Tap("SpellGroupPurchaseDialog/amountButton");
    Play(0.5);
    EXPECT_EQ(TextOf("SpellGroupPurchaseGridItem/buyLabel"), "+2d 20h");
    Screenshot("spell-group-buy-max");
}

// Buy max is what the Gold pays for, as on the floors; with too little Gold for one, it offers one, dimmed.
TEST_P(SpellGroupScreens, BuyMaxBuysWhatTheGoldPaysFor)
{
    LaunchPastOpening();
    const auto shifts = Deserialize<ShopItemConfig>(R"({"name": "shifts", "purchaseType": "SpellGroup",
        "spellGroupName": "supervisors", "resourceType": "Premium", "resourceCost": "15"})");
    const SpellConfig& spell = OpenShifts(shifts, 18, 45);
    for (int tap = 0; tap < 3; ++tap)
        Tap("SpellGroupPurchaseDialog/amountButton");
    Play(0.5);
    const auto offer = [this]
    {
        return std::tuple(TextOf("SpellGroupPurchaseGridItem/buyLabel"), TextOf("SpellGroupPurchaseGridItem/costLabel"),
                          Find("SpellGroupPurchaseGridItem/buyButton").Get<bool>("dimmed"));
    };
    EXPECT_EQ(offer(), std::tuple("+12h", "45", false));
    Screenshot("spell-group-buy-max-affordable");
    Tap("SpellGroupPurchaseGridItem/buyButton");
    Tap("FancyConfirmDialog/acceptButton");
    Play(1.5);
    EXPECT_EQ(ResourceManager::instance().GetResource("Premium"), 0);
    EXPECT_EQ(SpellManager::instance().GetAvailableStacks(spell.name), 15);
    EXPECT_EQ(offer(), std::tuple("+4h", "15", true));
}

// A shift that the Gold cannot pay for looks so, and so does its price in the question; a tap still says what is
// missing.
TEST_P(SpellGroupScreens, AShiftOutOfReachLooksSo)
{
    LaunchPastOpening();
    const auto item = Deserialize<ShopItemConfig>(R"({"name": "shifts", "purchaseType": "SpellGroup",
        "spellGroupName": "supervisors", "resourceType": "Premium", "resourceCost": "15"})");
    const auto dimmed = [this](const std::string& button) { return Find(button).Get<bool>("dimmed"); };
    ResourceManager::instance().SetResource("Premium", 15);
    DialogManager::Open<SpellGroupPurchaseDialog>(item);
    Play(0.5);
    EXPECT_FALSE(dimmed("SpellGroupPurchaseGridItem/buyButton"));
    Tap("SpellGroupPurchaseGridItem/buyButton");
    EXPECT_FALSE(dimmed("FancyConfirmDialog/acceptButton"));
    // One shift is said once: its time is all the time there is.
    EXPECT_THAT(TextsIn(Find("FancyConfirmDialog")), testing::HasSubstr("Book <b>1 shift</b> of <b>"));
    EXPECT_THAT(TextsIn(Find("FancyConfirmDialog")),
                testing::AllOf(testing::HasSubstr("</b>, 4h long? Bookings stop at 3d."),
                               testing::Not(testing::HasSubstr(" in all"))));
    Tap("FancyConfirmDialog/cancelButton");

    ResourceManager::instance().SetResource("Premium", 14);
    Play(1.5);
    EXPECT_TRUE(dimmed("SpellGroupPurchaseGridItem/buyButton"));
    Screenshot("spell-group-out-of-reach");
    Tap("SpellGroupPurchaseGridItem/buyButton");
    EXPECT_TRUE(dimmed("FancyConfirmDialog/acceptButton"));
    Screenshot("spell-group-confirm-out-of-reach");
    Tap("FancyConfirmDialog/acceptButton");
    Play(0.5);
    EXPECT_THAT(TextsIn(Find("FancyConfirmDialog")), testing::HasSubstr("short of Gold"));
    EXPECT_EQ(ResourceManager::instance().GetResource("Premium"), 14);
}
}
