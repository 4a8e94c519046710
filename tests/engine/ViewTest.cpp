/*
 * Builds views from small QML templates, drives them with simulated taps, drags, wheel turns and
 * typing, and checks what the widgets then report. Counter plays the part of a game's component:
 * its Bind names the parts, values and handlers that a template connects to by field and method
 * name. The Views fixture registers Counter before the engine starts. Frames and Play advance the
 * clock by hand, so layouts and animations are read at known moments.
 */
#include "support/EngineTest.h"

#include "engine/animation/Tween.h"
#include "engine/input/Automation.h"
#include "engine/input/Input.h"
#include "engine/scene/Binder.h"

namespace landslide
{
namespace
{
class Counter : public Component
{
public:
    Label countLabel;
    std::vector<Image> stars;
    int count = 0;

private:
    void Bind(Binder& binder) override
    {
        // A template must give this part or list it under absent, or an error is logged; stars may
        // be left out.
        BIND_PARTS(binder, countLabel);
        BIND_OPTIONAL_PARTS(binder, stars);
        BIND_VALUES(binder, count);
        BIND_HANDLERS(binder, &Counter::OnAdd);
    }

    void OnAdd(int amount) { countLabel.SetText(std::to_string(count += amount)); }
};

class Views : public EngineTest
{
public:
    Views()
    {
        RegisterComponents<Counter>();
        StartEngine();
    }
};

TEST_F(Views, ATemplateHandsOverPartsValuesAndHandlers)
{
    const Widget view = MakeView(R"(Stack {
        Driver { type: "Counter"; property Item countLabel: label; property list<Item> stars: [a, b]; property int count: 5 }
        Label { id: label } Picture { id: a } Picture { id: b }
        Button { handler: "OnAdd"; argument: 2 }
    })");
    // The button is found by the name of its handler. The count starts at 5 and this tap adds 2;
    // the second tap meets a disabled button, so the label stays at 7 instead of reaching 9.
    Tap("OnAdd");
    Find("OnAdd").As<Button>().SetInteractable(false);
    Tap("OnAdd");
    EXPECT_EQ(TextOf("countLabel"), "7");
    EXPECT_EQ(view.GetComponent<Counter>()->stars.size(), 2U);
}

TEST_F(Views, EveryMismatchBetweenTemplateAndComponentIsReported)
{
    // The third template excuses countLabel as absent, which leaves the misspelt cuont as its
    // mismatch. The fourth gives a plain Item where the field is a Label.
    for (const auto& [qml, error] : std::initializer_list<std::pair<const char*, const char*>>{
             {R"(Item { Driver { type: "Nobody" } })", "no component is registered as Nobody"},
             {R"(Item { Driver { type: "Counter" } })", "is not given its part countLabel"},
             {R"(Item { Driver { type: "Counter"; absent: ["countLabel"]; property int cuont } })",
              "has no field cuont"},
             {R"(Item { id: a; Driver { type: "Counter"; property Item countLabel: a } })",
              "cannot use what it is given"},
             {R"(Button { handler: "OnNothing" })", "has the handler OnNothing"},
             {R"(Item { width: nowhere.width })", "nowhere is not defined"},
             {R"(Picture { sprite: "no_such_thing" })", "no sprite named no_such_thing"}})
    {
        // The error is announced before the view is built, because building the view is what logs
        // it.
        ExpectError(error);
        MakeView(qml);
    }
}

TEST_F(Views, ACoveredButtonIsOutOfReachAndAListScrollsToOneBelowItsEdge)
{
    const ScrollView list = MakeView(R"(ScrollView { width: 600; height: 600
        Stack { Item { width: 600; height: 2000 } Button { objectName: "last" } } })")
                                .As<ScrollView>();
    Frames();
    // verticalPosition is 1 at the top and 0 at the bottom, so turning the wheel by -1 and
    // dragging the content upwards both lower it.
    Automation::Wheel(list.stagePosition(), -1);
    EXPECT_LT(list.verticalPosition(), 0.95f);
    const float wheeled = list.verticalPosition();
    Drag(list.stagePosition(), list.stagePosition() + Vector2{0, 250});
    EXPECT_LT(list.verticalPosition(), wheeled);

    // CanTap scrolls the list to bring the button into view, which is why the position is 0
    // afterwards.
    EXPECT_TRUE(CanTap(Find("last")));
    EXPECT_EQ(list.verticalPosition(), 0);
    MakeView("MouseArea { anchors.fill: parent }");
    EXPECT_FALSE(CanTap(Find("last")));
}

TEST_F(Views, ASwipeIsSeenEverywhereAndClicksNothing)
{
    const Button button = MakeView("Button { anchors.fill: parent }").As<Button>();
    std::optional<Gesture> swipe;
    Input::swipeEnded.Add(this, [&](const Gesture& gesture) { swipe = gesture; });
    button.onClick().Add([] { ADD_FAILURE(); });
    // The button fills the screen, so the drag starts and ends on it and must still not count as a
    // click. Moving 400 to the left against 20 across makes the direction Left.
    Drag({200, 0}, {-200, 20});
    ASSERT_TRUE(swipe);
    EXPECT_EQ(swipe->direction, SwipeDirection::Left);
    EXPECT_TRUE(swipe->target->IsDescendantOf(*button.object()));
}

TEST_F(Views, LayoutsFollowSiblingOrderAndSkipWhatIsHidden)
{
    const Widget row = MakeView("Strip { spacing: 10 }");
    std::vector<Widget> cells;
    for (int i = 0; i < 3; ++i)
        cells.push_back(MakeView("Item { width: 100; height: 50 }", row.object()));
    cells[2]->SetAsFirstSibling();
    cells[0].SetActive(false);
    Frames();
    // The hidden cell takes neither width nor spacing: 100 + 10 + 100 = 210. Positions are centres
    // measured from the middle of the row, so the cell now in front lies at -105 + 50 = -55.
    EXPECT_EQ(row.size(), (Vector2{210, 50}));
    EXPECT_EQ(cells[2].position(), (Vector2{-55, 0}));
}

TEST_F(Views, TweensAnimatorsAndPuppetsKeepToTheManualClock)
{
    const Animator animator = MakeView(R"(Animator { id: a; width: 10; height: 10
        Clip { name: "fade"; NumberAnimation { target: a; property: "opacity"; to: 0; duration: 1000 } } })")
                                  .As<Animator>();
    const Puppet puppet = MakeView(R"(Puppet { skin: "city_male" })").As<Puppet>();
    std::vector<std::string> ended;
    // While the exit is being told, currentState still names the clip that has ended.
    animator.onStateExit().Add(this, [&] { ended.push_back(animator.currentState()); });
    Tween::Offset(animator, {100, 0}, 1);
    animator.Play("fade");
    Play(0.5);
    EXPECT_NEAR(animator.offset().x, 50, 0.1);
    EXPECT_NEAR(animator.alpha(), 0.5, 0.08);
    // This reaches 1.1 seconds, past the end of both one-second animations, and the offset must
    // rest at exactly 100 without overshooting.
    Play(0.6);
    EXPECT_EQ(animator.offset(), (Vector2{100, 0}));
    EXPECT_THAT(ended, testing::ElementsAre("fade"));

    puppet.SetAnimation("wave", false);
    // Queued behind "wave", which does not loop, so "idle" takes over once that has run.
    puppet.AddAnimation("idle", true);
    Play(10);
    EXPECT_EQ(puppet.animation(), "idle");
    // Worked out by hand: 1 - (1 - 0.5)^3 = 0.875.
    EXPECT_NEAR(Tween::Eased(Ease::OutCubic, 0.5f), 0.875, 1e-6);
}

TEST_F(Views, TheKitsControlsAnswerThePlayer)
{
    MakeView(R"(Rectangle { anchors.fill: parent; color: Theme.cream
        Stack { width: parent.width; padding: 40; align: "center"
            Label { look: "title"; markup: "Landslide" }
            Label { markup: "<b>Bold</b>, <color=#e8702a>orange</color>, <size=60>big</size> <sprite=icon_star> a < b" }
            Label { look: "number"; outlined: true; markup: "$1.25 Million" }
            Strip { Button { markup: "Buy"; look: "money"; icon: "icon_star" } Button { markup: "A long, long caption" } }
            Strip { Button { markup: "Gold"; look: "gold" } Button { markup: "No"; interactable: false } }
            Toggle {} Slider { maximum: 10; step: 1 } TextField {} Bar { value: 0.4 }
            Panel { width: 600; height: 600; Puppet { anchors.fill: parent; skin: "city_female"; animation: "wave" } }
        } })");
    Tap("Toggle");
    // The tap lands in the middle of the slider, halfway from 0 to 10, hence the 5 below.
    Tap("Slider");
    // Gives the field the focus, without which the typed text would not reach it.
    Tap("TextField");
    Type("Pat");
    EXPECT_TRUE(Find("Toggle").As<Toggle>().IsOn());
    EXPECT_EQ(Find("Slider").As<Slider>().value(), 5);
    EXPECT_EQ(Find("TextField").As<TextField>().text(), "Pat");
    Screenshot("kit");
}
}
}
