#include "support/GameTest.h"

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
}
