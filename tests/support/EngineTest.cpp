/*
 * Drives the engine frame by frame for a test, finds widgets by path and sends them pointer and
 * key input. Time moves only when a helper steps the engine, so the input helpers run a few frames
 * after their events to let them take effect. Lookups walk the live scene anew each time, and taps
 * go through one reach check that may scroll lists first. From the constructor on, the log is
 * recorded, and an entry that is neither plain, a warning nor allowed fails the test.
 */
#include "support/EngineTest.h"

#include "engine/input/Automation.h"
#include "engine/time/Time.h"

#include <fstream>
#include <regex>

namespace landslide
{
namespace
{
namespace fs = std::filesystem;

// A part of a path may also be the type name of a component, not only the name of the object.
bool AnswersTo(const SceneObject& object, std::string_view name)
{
    return object.name() == name || std::ranges::any_of(object.components(), [&](const Component* component)
                                                        { return component->GetTypeName() == name; });
}

// An object with no visual cannot be drawn, so it counts as present and can still lead to its
// children.
bool IsPresent(SceneObject& object)
{
    return !object.visual() || Automation::IsDrawn(object);
}

void Collect(const std::vector<SceneObject*>& objects, std::string_view path, std::vector<Widget>& matches)
{
    const auto slash = path.find('/');
    for (SceneObject* object : objects)
    {
        // Leaves out the whole subtree, but an inactive object that is still drawn is searched.
        if (!object->IsActiveSelf() && !Automation::IsDrawn(object))
            continue;
        const bool answers = IsPresent(*object) && AnswersTo(*object, path.substr(0, slash));
        if (answers && slash == std::string_view::npos)
            matches.emplace_back(object);
        // An object that answers uses up its part of the path; any other hands the path on whole,
        // so levels may be skipped. For "ShopDialog/buyButton", the children of ShopDialog are
        // searched for "buyButton" at any depth. Below a final match the search goes on with the
        // same name, so nested namesakes are found too.
        Collect(object->children(), answers && slash != std::string_view::npos ? path.substr(slash + 1) : path,
                matches);
    }
}

std::vector<Widget> FindEvery(std::string_view path)
{
    std::vector<Widget> matches;
    Collect(Scene::Roots(), path, matches);
    return matches;
}

// Only the lists that the player could scroll are moved.
void ScrollIntoReach(const Widget& widget)
{
    // Works outwards from the innermost list and stops as soon as the widget is within reach.
    for (SceneObject* around = widget.object(); around && !Automation::IsReachable(widget); around = around->parent())
        if (const auto list = Widget(around).As<ScrollView>(); list && list.Get<bool>("interactive"))
            list.ScrollTo(widget);
}

// Gives every level from the root down, unlike the paths for Find, which may skip some.
std::string PathOf(const SceneObject* object)
{
    return !object ? "nothing" : object->parent() ? PathOf(object->parent()) + "/" + object->name() : object->name();
}
}

EngineTest::EngineTest()
{
    fs::create_directories(DataFolder());
    Log::SetEcho(std::getenv("LANDSLIDE_VERBOSE") ? Log::Echo::Everything : Log::Echo::Nothing);
    // Listens before any engine starts, so errors logged during a start count as well.
    Log::MessageLogged().Add(this, &EngineTest::Record);
}

EngineTest::~EngineTest()
{
    // Stops first, so that an expected error that is logged only on shutdown is counted below.
    StopEngine();
    for (const std::string& error : m_expectedErrors)
        EXPECT_GT(CountLogged(error), 0) << "Never logged: " << error;
}

void EngineTest::StartEngine()
{
    // The folder is held before the engine is built, as the engine gets its path. Stop a running
    // engine before another start: the assignment builds the new one while the old one still
    // lives.
    m_dataFolder = std::make_unique<HeldFolder>(DataFolder());
    m_engine = std::make_unique<Engine>(EngineOptions{.layout = layout,
                                                      .dataFolder = m_dataFolder->path(),
                                                      .contentOverlays = {m_folder.path() / "content"},
                                                      .manualClockStart = date,
                                                      .manualBoot = machine,
                                                      .seed = ++m_starts});
    if (const char* scale = std::getenv("LANDSLIDE_WINDOW_SCALE"))
    {
        const Vector2 size = Engine::StageSize() * Strings::Parse<float>(scale).value();
        Automation::ResizeWindow(static_cast<int>(size.x), static_cast<int>(size.y));
    }
}

void EngineTest::StopEngine()
{
    // The clocks are read while the engine still exists. With none running, date and machine stay
    // as the test set them, so a second call, such as the destructor's, changes nothing.
    if (m_engine)
    {
        date = Time::UnixTime();
        machine.clock = Time::CurrentBoot().clock;
    }
    // The engine goes before the folder that it writes in.
    m_engine.reset();
    m_dataFolder.reset();
}

void EngineTest::SetContent(const std::string& path, std::string_view text)
{
    const fs::path file = m_folder.path() / "content" / path;
    fs::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // the roots are set again for a running engine.
    std::ofstream(file, std::ios::binary) << text;
    if (m_engine)
        Assets::SetRoots({Assets::ShippedRoot(), m_folder.path() / "content"});
}

void EngineTest::EditContent(const std::string& path, const std::function<void(Json&)>& edit)
{
    const fs::path edited = m_folder.path() / "content" / path;
    // Starts from the test's own copy if there is one, so that a second edit adds to the first.
    Json json = ParseJson(Asset::FromFile(fs::exists(edited) ? edited : Assets::ShippedRoot() / path).Read());
    edit(json);
    SetContent(path, FormatJson(json));
}

Widget EngineTest::MakeView(std::string_view qml, SceneObject* parent)
{
    // The number gives each view a file of its own. The imports share a line with the start of the
    // QML, so line numbers in its errors match the text passed in.
    const fs::path file = m_folder.path() / fmt::format("TestView{}.qml", ++m_viewsMade);
    std::ofstream(file) << "import QtQuick; import Landslide; " << qml;
    return Scene::Instantiate(Template{Asset::FromFile(file)}, parent);
}

void EngineTest::Frames(int count)
{
    for (int i = 0; i < count; ++i)
        m_engine->Step(FRAME);
}

void EngineTest::Play(double seconds, double frame)
{
    // Play(1, 0.3) steps 0.3 three times and then 0.1. The small bound keeps a rounding remainder
    // from adding a step. Zero seconds make no step, and the frame must be above zero or the loop
    // would not end.
    for (double left = seconds; left > 1e-9; left -= frame)
        m_engine->Step(std::min(left, frame));
}

bool EngineTest::PlayUntil(const std::function<bool()>& condition, double seconds)
{
    // The condition is tested before the time, so one that already holds costs no frame and one
    // that comes true in the last frame still counts.
    for (const double end = Time::RealTime() + seconds; !condition(); Frames())
        if (Time::RealTime() > end)
        {
            ADD_FAILURE() << "Still waiting after " << seconds
                          << " s. Last logged: " << (m_log.empty() ? "nothing" : m_log.back().message);
            return false;
        }
    return true;
}

void EngineTest::Complete(Task task)
{
    // The wait has PlayUntil's default limit; a task that runs longer fails the test.
    const TaskHandle handle = Tasks::Start(*this, std::move(task));
    PlayUntil([&] { return !handle.IsRunning(); });
}

// Of several with one name, the one that the player can get at.
Widget EngineTest::Find(std::string_view path) const
{
    const std::vector<Widget> matches = FindEvery(path);
    // With several matches and none in reach, the first in scene order is returned; with no match,
    // an empty widget.
    const auto reachable = matches.size() > 1 ? std::ranges::find_if(matches, Automation::IsReachable) : matches.end();
    return reachable != matches.end() ? *reachable : matches.empty() ? Widget() : matches.front();
}

bool EngineTest::Overlap(const Widget& a, const Widget& b)
{
    // Positions are taken as centres. Two boxes 100 wide overlap with centres 90 apart, but not at
    // 100, where they only touch.
    const Vector2 apart = a.stagePosition() - b.stagePosition();
    const Vector2 room = (a.size() + b.size()) * 0.5f;
    return std::abs(apart.x) < room.x && std::abs(apart.y) < room.y;
}

bool EngineTest::IsShown(std::string_view path) const
{
    return !FindEvery(path).empty();
}

std::string EngineTest::TextOf(std::string_view path) const
{
    const Label label = Find(path).FindFirst<Label>();
    EXPECT_TRUE(label) << "There is no label at " << path;
    return label.text();
}

std::string EngineTest::TextsIn(const Widget& widget) const
{
    std::string texts;
    // Hidden and empty labels are left out, and a text of several lines takes up several lines
    // here.
    for (const Label& label : widget.FindAll<Label>())
        if (Automation::IsDrawn(label) && !label.text().empty())
            texts += label.text() + "\n";
    return texts;
}

void EngineTest::ExpectTexts(std::string_view root, const std::vector<std::pair<std::string, std::string>>& parts)
{
    for (const auto& [part, text] : parts)
    {
        const std::string path = fmt::format("{}/{}", root, part);
        const Widget widget = Find(path);
        const Label label = widget.FindFirst<Label>();
        EXPECT_TRUE(label && Automation::IsDrawn(label)) << path << " is not drawn";
        EXPECT_EQ(TextOf(path), text) << path;
        // Only buttons have to be within reach, and this check may scroll a list to them.
        if (widget.As<Button>())
            EXPECT_TRUE(CanTap(widget)) << path << " is out of reach";
    }
}

void EngineTest::Tap(std::string_view path)
{
    // A control on its way in would slip from under the finger.
    Vector2 before;
    // The exchange stores the new position and returns the last one, so the wait ends once the
    // widget moves less than 5 units between looks. From 300 to 280 it waits on; from 280 to 277
    // it stops. Running out of time is no failure here: the tap below reports what is wrong.
    for (const double end = Time::RealTime() + 5; Time::RealTime() < end; Frames())
        if (const Widget widget = Find(path);
            CanTap(widget) && (std::exchange(before, widget.stagePosition()) - widget.stagePosition()).Length() < 5)
            break;
    SCOPED_TRACE(fmt::format("Tapping {}", path));
    Tap(Find(path));
}

void EngineTest::Tap(const Widget& widget)
{
    Hold(widget, 0);
}

bool EngineTest::CanTap(const Widget& widget) const
{
    // Despite the const, this can move the lists around the widget.
    ScrollIntoReach(widget);
    return Automation::IsReachable(widget);
}

void EngineTest::TapAt(Vector2 point)
{
    // Nothing is checked: the tap goes to whatever is there, which random input relies on.
    Automation::Press(point);
    Automation::Release(point);
    Frames(2);
}

void EngineTest::Hold(const Widget& widget, double seconds)
{
    // A failed assertion only leaves this function; the caller carries on.
    ASSERT_TRUE(widget) << "There is nothing to tap.";
    ASSERT_TRUE(CanTap(widget)) << PathOf(widget.object()) << " is out of reach; a tap there goes to "
                                << PathOf(Automation::Receiver(widget.stagePosition()));
    // Read after CanTap, which may have scrolled the widget, and kept, so that the release lands
    // where the press did even if the widget moves.
    const Vector2 point = widget.stagePosition();
    Automation::Press(point);
    Play(seconds);
    Automation::Release(point);
    Frames(2);
}

void EngineTest::Drag(Vector2 from, Vector2 to, double seconds)
{
    // The default 0.2 seconds give 6 moves, each after a frame of its own. A shorter drag still
    // gets 4, so the pointer travels instead of jumping.
    const int steps = std::max(4, static_cast<int>(seconds / FRAME));
    Automation::Press(from);
    for (int step = 1; step <= steps; ++step)
    {
        Frames();
        Automation::Move(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    }
    Automation::Release(to);
    Frames(2);
}

void EngineTest::ExpectBackCloses(std::string_view closed, std::string_view uncovered)
{
    PressBack();
    // Leaves a second for the closing to play out, since what is still drawn counts as shown.
    Play(1);
    EXPECT_FALSE(IsShown(closed)) << closed;
    EXPECT_TRUE(IsShown(uncovered)) << uncovered;
}

void EngineTest::PressKey(std::string_view key)
{
    // The frame between press and release keeps them from falling into the same step.
    Automation::PressKey(key);
    Frames();
    Automation::ReleaseKey(key);
    Frames();
}

void EngineTest::Type(std::string_view text)
{
    Automation::Type(text);
    Frames();
}

void EngineTest::AllowError(std::string text)
{
    m_allowedErrors.push_back(std::move(text));
}

void EngineTest::ExpectError(std::string text)
{
    // Passes a copy, as the text is moved from on the next line.
    AllowError(text);
    m_expectedErrors.push_back(std::move(text));
}

int EngineTest::CountLogged(std::string_view text) const
{
    // Counts entries of every type since the fixture was made, across restarts of the engine.
    return static_cast<int>(
        std::ranges::count_if(m_log, [&](const LogEntry& entry) { return Strings::Contains(entry.message, text); }));
}

void EngineTest::Screenshot(std::string_view name)
{
    Play(0.6);
    // Finds a tag of two or more word characters, such as <name>, or an opening {{. One-letter
    // tags such as <b> pass.
    static const std::regex UNFILLED(R"(<\w{2,}>|\{\{)");
    for (SceneObject* root : Scene::Roots())
    {
        for (const std::string& text : Strings::Split(TextsIn(root), '\n'))
            EXPECT_FALSE(std::regex_search(text, UNFILLED)) << name << " shows " << text;
        if (layout == ScreenLayout::Mobile)
            ExpectFingerSized(root, name);
        for (const Image& image : Widget(root).FindAll<Image>())
            if (Automation::IsDrawn(image) && image.sprite().name == "placeholder")
                Log::Error("Placeholder shown in {}", PathOf(image.object()));
    }
    // The checks above run whether or not a folder is named; only the picture depends on it.
    if (const char* folder = std::getenv("LANDSLIDE_SCREENSHOTS"))
    {
        fs::create_directories(folder);
        const auto file = fmt::format("{}-{}.png", name, layout == ScreenLayout::Web ? "web" : "mobile");
        EXPECT_TRUE(Automation::SaveScreenshot(fs::path(folder) / file));
    }
}

// In portrait a finger is 132 units wide: whatever it can tap is at least that big.
void EngineTest::ExpectFingerSized(SceneObject* root, std::string_view screen) const
{
    // One unit below the full width, so a size of 131.9 still passes.
    constexpr float FINGER = 131;
    for (const Button& button : Widget(root).FindAll<Button>())
        if (button.IsInteractable() && Automation::IsReachable(button))
        {
            const Vector2 size = button.size();
            EXPECT_TRUE(size.x >= FINGER && size.y >= FINGER)
                << screen << ": " << PathOf(button.object()) << " is " << size.x << " × " << size.y;
        }
}

void EngineTest::Record(const LogEntry& entry)
{
    // Kept before any filtering, so that CountLogged sees allowed errors as well.
    m_log.push_back(entry);
    if (entry.type == LogType::Log || entry.type == LogType::Warning)
        return;
    const auto covers = [&](const std::string& allowed) { return Strings::Contains(entry.message, allowed); };
    if (std::ranges::any_of(m_allowedErrors, covers))
        return;
    // This also ends a random soak trial, whose loop watches for failures.
    ADD_FAILURE() << "Unexpected error in the log: " << entry.message;
    // Once is enough for one that comes in every frame.
    AllowError(entry.message);
}
}
