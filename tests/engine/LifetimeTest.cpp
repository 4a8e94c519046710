/*
 * Checks when components get their callbacks, when tasks resume, and what becomes of objects
 * destroyed while in use. Probe, Reporter and SelfDestroying append words to one shared trace, so
 * that a test can compare the order of events as a list. The Lifetimes fixture clears that list
 * and starts the engine, after which Frames and Play move time on by hand.
 */
#include "support/EngineTest.h"

#include "engine/scene/Binder.h"
#include "engine/time/Time.h"

namespace landslide
{
namespace
{
using testing::ElementsAre;

std::vector<std::string> trace;

class Probe : public Component
{
public:
    void Note() { trace.push_back(object().name()); }

    Task Sleep(float seconds)
    {
        co_await Seconds(seconds);
        trace.emplace_back("woke");
    }

    Task HaltHalfway()
    {
        trace.emplace_back("before");
        // Stops the component's other tasks too, so a Sleep started earlier on the same Probe does
        // not write "woke".
        co_await Halt();
        trace.emplace_back("after");
    }

    Task Throw()
    {
        // Waiting first puts the exception in a later frame, when the tasks that await this one
        // are already in place.
        co_await NextFrame();
        throw std::runtime_error("task failed");
    }

    // Awaits a task that was started on its own, perhaps by another Probe, whereas Include takes
    // one not yet started and runs it as part of itself.
    Task Follow(TaskHandle other)
    {
        co_await other;
        trace.emplace_back("followed");
    }

    Task Include(Task inner)
    {
        co_await inner;
        trace.emplace_back("included");
    }
};

class Reporter : public Component
{
    void Awake() override { trace.emplace_back("Awake"); }
    void OnEnable() override { trace.emplace_back("OnEnable"); }
    void Start() override { trace.emplace_back("Start"); }
    void Update() override { trace.emplace_back("Update"); }
    void LateUpdate() override { trace.emplace_back("LateUpdate"); }
    void OnDisable() override { trace.emplace_back("OnDisable"); }
    void OnDestroy() override { trace.emplace_back("OnDestroy"); }
};

class SelfDestroying : public Component
{
    void Bind(Binder& binder) override { BIND_HANDLERS(binder, &SelfDestroying::OnClick); }

    void OnClick()
    {
        object().DestroyImmediate();
        // Uses the component after its object is destroyed, so the component must stay in memory
        // until its handler returns.
        trace.push_back(GetTypeName());
    }
};

class Lifetimes : public EngineTest
{
public:
    Lifetimes()
    {
        // The trace is global and would otherwise still hold the entries of the test before.
        trace.clear();
        StartEngine();
    }

    static Probe& MakeProbe(std::string name = "probe") { return Scene::Create(std::move(name)).AddComponent<Probe>(); }
};

TEST_F(Lifetimes, CallbacksFollowTheActiveStateOfTheHierarchy)
{
    SceneObject& parent = Scene::Create("parent");
    parent.SetActive(false);
    const Ref<Reporter> reporter = &Scene::Create("child", &parent).AddComponent<Reporter>();
    Frames();
    EXPECT_THAT(trace, ElementsAre("Awake"));

    parent.SetActive(true);
    parent.Destroy();
    // Destroy takes effect at the end of the frame, so the Ref is still valid here and the child
    // gets one full frame before OnDisable.
    EXPECT_TRUE(reporter);
    Frames();
    EXPECT_THAT(trace, ElementsAre("Awake", "OnEnable", "Start", "Update", "LateUpdate", "OnDisable", "OnDestroy"));
    EXPECT_FALSE(reporter);
    EXPECT_THROW(reporter->object(), std::logic_error);
}

TEST_F(Lifetimes, AWaiterResumesAfterATaskThatEndsInScaledTime)
{
    Probe& probe = MakeProbe();
    Time::SetTimeScale(2);
    probe.StartTask(probe.Follow(probe.StartTask(probe.Include(probe.Sleep(2)))));
    // At a scale of 2, the 2 seconds of Sleep take 1 second of play: 0.9 makes 1.8 and wakes
    // nothing, and the next 0.1 reaches 2. The innermost task then ends first and its waiters
    // follow outwards.
    Play(0.9);
    EXPECT_THAT(trace, ElementsAre());
    Play(0.1);
    EXPECT_THAT(trace, ElementsAre("woke", "included", "followed"));
}

// A frame is a fifteenth of a second of game time here, so the interval elapses every fifth frame.
TEST_F(Lifetimes, AnIntervalCountsGameTimeAndStartsAgainOnceItElapses)
{
    Time::SetTimeScale(2);
    float timer = 0;
    int elapsed = 0;
    for (int frame = 0; frame < 30; ++frame)
    {
        Frames();
        elapsed += Time::Elapsed(timer, 0.3f) ? 1 : 0;
    }
    EXPECT_EQ(elapsed, 6);
    // The timer starts again from 0 and drops the excess: carried over, it would stand at 2 - 6 *
    // 0.3 = 0.2 here.
    EXPECT_LT(timer, 0.01f);
}

TEST_F(Lifetimes, NobodyResumesAfterATaskThatHaltsThrowsOrLosesItsOwner)
{
    ExpectError("task failed");
    Probe& waiter = MakeProbe();
    Probe& halting = MakeProbe();
    Probe& doomed = MakeProbe();
    halting.StartTask(halting.Sleep(0.1f));
    // HaltHalfway runs inside Include, so neither "after" nor "included" is written, and the
    // waiter on the other Probe does not take the halt for an end.
    waiter.StartTask(waiter.Follow(halting.StartTask(halting.Include(halting.HaltHalfway()))));
    waiter.StartTask(waiter.Follow(waiter.StartTask(waiter.Include(waiter.Throw()))));
    waiter.StartTask(waiter.Follow(doomed.StartTask(doomed.Sleep(0.1f))));
    // The sleeping task goes with its owner, and the Follow that awaits it stays suspended
    // although its own Probe lives on.
    doomed.object().Destroy();
    Play(1);
    EXPECT_THAT(trace, ElementsAre("before"));
}

TEST_F(Lifetimes, ASignalSkipsTheDeadAndCallsFromASnapshot)
{
    Signal<> signal;
    Probe& first = MakeProbe("first");
    Probe& removed = MakeProbe("removed");
    Probe& dead = MakeProbe("dead");
    signal.Add(&first,
               [&]
               {
                   signal.Remove(&removed, &Probe::Note);
                   dead.object().DestroyImmediate();
               });
    for (Probe* probe : {&first, &removed, &dead})
        signal.Add(probe, &Probe::Note);
    // The first call goes through the list as it stood at its start: "removed" still runs although
    // just taken off, and "dead" is skipped because it is destroyed. In the second call "first" is
    // the one name left.
    signal();
    signal();
    EXPECT_THAT(trace, ElementsAre("first", "removed", "first"));
}

TEST_F(Lifetimes, AViewMayDestroyItselfInItsOwnHandler)
{
    RegisterComponents<SelfDestroying>();
    const Widget view =
        MakeView(R"(Button { width: parent.width; handler: "OnClick"; Driver { type: "SelfDestroying" } })");
    Tap(view);
    EXPECT_THAT(trace, ElementsAre("SelfDestroying"));
    EXPECT_FALSE(view);
}

// A list emptied and filled again in one frame: the new rows count from 0, and keep their order once the old are gone.
TEST_F(Lifetimes, SiblingsDestroyedThisFrameTakeNoPlace)
{
    SceneObject& list = Scene::Create("list");
    for (const char* name : {"old0", "old1"})
        Scene::Create(name, &list).Destroy();
    std::vector<SceneObject*> rows;
    for (const char* name : {"row0", "row1", "row2"})
        rows.push_back(&Scene::Create(name, &list));
    // The old rows are not gone until the frame ends, yet row1 counts as 1 and not as 3.
    EXPECT_EQ(rows[1]->GetSiblingIndex(), 1);
    rows[0]->SetSiblingIndex(2);
    rows[0]->SetSiblingIndex(0);
    rows[1]->SetSiblingIndex(rows[1]->GetSiblingIndex());
    Frames();
    ASSERT_EQ(list.ChildCount(), 3);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(list.GetChild(i), rows[i]);
        EXPECT_EQ(rows[i]->GetSiblingIndex(), i);
    }
}

TEST_F(Lifetimes, AReloadSparesWhatIsKept)
{
    Engine::Current().LoadScene([] { MakeProbe("scene").Note(); });
    const Ref<SceneObject> first = Scene::FindByName("scene");
    Scene::Create("kept").KeepAcrossScenes();
    // Runs the function given to LoadScene again, so a second "scene" probe is made and noted
    // while the first is destroyed.
    Scene::Reload();
    Frames();
    EXPECT_THAT(trace, ElementsAre("scene", "scene"));
    EXPECT_FALSE(first);
    EXPECT_TRUE(Scene::FindByName("kept"));
}
}
}
