/*
 * Taps one spell's button through its round: two stacks cast, the button shut once both are used,
 * then the label and bar counting the cooldown. The grid item is made straight from its archetype
 * and filled from the configuration.
 */
#include "core/assets/ArchetypeManager.h"
#include "items/spells/SpellManager.h"
#include "items/spells/views/SpellGridItem.h"
#include "support/GameTest.h"

namespace landslide
{
using SpellButton = GameTest;

TEST_F(SpellButton, CastsCountsDownAndRecharges)
{
    SetContent("data/config/spells.json", R"([{"name": "default_1", "type": "Default", "duration": 10, "cooldown": 600,
        "maxStacks": 2, "effects": [{"effectType": "SpellDefault1Effect", "effectOptions": {"perSecond": 0}}]}])");
    LaunchPastOpening();
    auto* spell = Scene::Instantiate<SpellGridItem>(ArchetypeManager::instance().GetArchetype("SpellGridItem"));
    spell->Populate(*SpellManager::instance().GetSpellConfig("default_1"));

    Tap(spell->button);
    EXPECT_TRUE(spell->button.IsInteractable()) << "there is room for a second stack";
    Tap(spell->button);
    Frames();
    EXPECT_FALSE(spell->button.IsInteractable());
    EXPECT_TRUE(spell->particlePfx.IsActive());

    // The two 10-second stacks run out first; then 595 of 600 seconds left reads as 9:55, with 5
    // on the bar.
    PlayUntil([] { return SpellManager::instance().GetSpellCooldownLeft("default_1") == 595; });
    Frames();
    EXPECT_EQ(spell->timeLabel.text(), "9:55");
    EXPECT_EQ(spell->progressBar->currentValue(), 5);
    EXPECT_FALSE(spell->button.IsInteractable());
    EXPECT_FALSE(spell->particlePfx.IsActive());
}
}
