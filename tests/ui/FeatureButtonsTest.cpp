#include "support/GameTest.h"

#include "engine/input/Automation.h"
#include "engine/scene/Binder.h"
#include "ui/shell/DialogGrid.h"
#include "ui/shell/FeatureHUDButtonsPanel.h"

namespace landslide
{
class RallyButton : public BehaviouralStatesButton
{
public:
    void Refresh() override
    {
        unlocked ? Unlock() : Hide();
        ProcessCurrentState();
    }

    void OnClick() override { ++clicks; }

    bool unlocked = false;
    int clicks = 0;
};

class StandingButton : public BehaviouralStatesButton
{
public:
    void Refresh() override
    {
        Unlock();
        ProcessCurrentState();
    }

    void OnClick() override {}
};

IN_BOTH_LAYOUTS(FeatureButtonScreens);

TEST_P(FeatureButtonScreens, AButtonAppearsWithinASecondAndThePageMakesRoom)
{
    SetContent("views/liveops/UserEventInfoButton.qml", R"(import Landslide
        FeatureButton { icon: "spell_rally"; Driver { type: "RallyButton" } })");
    RegisterComponents<RallyButton>();
    LaunchPastOpening();
    auto* button = FeatureHUDButtonsPanel::instance->GetFeatureButton<RallyButton>();
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->view().IsActive());

    button->unlocked = true;
    Play(1.2);
    Tap(button->view());
    EXPECT_EQ(button->clicks, 1);
    EXPECT_EQ(Find("InvestmentsDialog").size(), DialogGrid::instance->view().size());
    Screenshot("feature-buttons");
}

TEST_P(FeatureButtonScreens, AFullBarSaysThatItGoesOnAndATapAtItsEndBringsTheRestIn)
{
    for (const char* button :
         {"liveops/UserEventInfoButton", "economy/GeneratedResourceButton", "politics/PoliticianButton",
          "shop/GachaBoxButton", "progression/ContractsButton", "shop/banks/BankAccountButton", "items/CraftingButton",
          "items/EnchantmentButton", "items/GamblingButton", "progression/EpicBadgesButton"})
        SetContent(fmt::format("views/{}.qml", button), R"(import Landslide
            FeatureButton { icon: "spell_rally"; Driver { type: "StandingButton" } })");
    RegisterComponents<StandingButton>();
    LaunchPastOpening();
    Play(1.2);

    const Widget bar = Find("FeatureHUDButtonsPanel");
    // The far end: the right in portrait, the bottom in landscape (stage y points up).
    const Vector2 reach = bar.size() * 0.5f - Vector2{20, 20};
    const Vector2 end =
        bar.stagePosition() + (layout == ScreenLayout::Web ? Vector2{0, -reach.y} : Vector2{reach.x, 0});
    EXPECT_EQ(Automation::Receiver(end), bar.object());
    for (int tap = 0; tap < 6 && Automation::Receiver(end) == bar.object(); ++tap)
    {
        TapAt(end);
        Play(0.3);
    }
    EXPECT_NE(Automation::Receiver(end), bar.object()) << "The last button is still out of reach";
}
}
