#include "economy/resources/ResourceManager.h"
#include "items/spells/SpellManager.h"
#include "items/spells/views/SpellGroupPurchaseDialog.h"
#include "shop/catalogue/ShopConfig.h"
#include "support/GameTest.h"
#include "ui/dialogs/DialogManager.h"

namespace landslide
{
IN_BOTH_LAYOUTS(SpellGroupScreens);

TEST_P(SpellGroupScreens, BuysOnlyTheStacksThereIsRoomFor)
{
    LaunchPastOpening();
    const auto item = Deserialize<ShopItemConfig>(R"({"name": "shifts", "purchaseType": "SpellGroup",
        "spellGroupName": "supervisors", "resourceType": "Premium", "resourceCost": "10"})");
    SpellManager& spells = SpellManager::instance();
    const SpellConfig& spell = *spells.GetUnlockedSpellConfigsByGroup("supervisors").front();
    spells.CastSpell(spell.name, spell.maxStacks - 4);
    ResourceManager::instance().SetResource("Premium", 100);
    DialogManager::Open<SpellGroupPurchaseDialog>(item);

    Tap("SpellGroupPurchaseDialog/amountButton");
    Play(0.5);
    Screenshot("spell-group");
    Tap("SpellGroupPurchaseGridItem/buyButton");
    Tap("FancyConfirmDialog/acceptButton");
    Play(0.5);
    EXPECT_EQ(ResourceManager::instance().GetResource("Premium"), 60);
    EXPECT_EQ(spells.GetAvailableStacks(spell.name), 0);
    EXPECT_FALSE(Find("SpellGroupPurchaseGridItem/buyButton").As<Button>().IsInteractable());
}
}
