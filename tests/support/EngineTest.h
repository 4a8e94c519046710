#pragma once

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/storage/HeldFolder.h"
#include "engine/storage/TemporaryFolder.h"
#include "engine/widgets/Widgets.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace landslide
{
// The engine with no display, in a temporary folder, on a manual clock and a seed, with the shipped content and an
// empty scene. An error in the log that the test did not expect fails it, and so does a warning from a template.
class EngineTest : public testing::Test, public Trackable
{
public:
    static constexpr double FRAME = 1.0 / 30;
    // Monday 2 March 2026, noon UTC.
    static constexpr double START_DATE = 1772452800;

    EngineTest();
    ~EngineTest() override;

    void StartEngine();
    void StopEngine();

    // Hides a shipped file, or adds one: SetContent("data/config/spells.json", "[]").
    void SetContent(const std::string& path, std::string_view text);
    // The same, for a JSON file that is only edited.
    void EditContent(const std::string& path, const std::function<void(Json&)>& edit);
    // Instantiates the QML; the imports are added.
    Widget MakeView(std::string_view qml, SceneObject* parent = nullptr);

    void Frames(int count = 1);
    void Play(double seconds, double frame = FRAME);
    // Fails the test, and says so, when the time runs out first.
    bool PlayUntil(const std::function<bool()>& condition, double seconds = 30);
    // Runs the task to its end.
    void Complete(Task task);

    // An active object by name. In "ShopDialog/buyButton" each name is sought anywhere below the one before it.
    // A template's root is named after its file, a part after its field, and any item by its `objectName`.
    Widget Find(std::string_view path) const;
    bool IsShown(std::string_view path) const;
    std::string TextOf(std::string_view path) const;
    // The texts of all the active labels in it, one a line.
    std::string TextsIn(const Widget& widget) const;
    // Fails unless each part below the root is drawn with its text, and a button among them can be tapped:
    //     ExpectTexts("AlertDialog", {{"titleText", "Filing Cabinet Jammed"}, {"okButton", "OK"}});
    void ExpectTexts(std::string_view root, const std::vector<std::pair<std::string, std::string>>& parts);

    // Real pointer events, sent where the widget is drawn, after scrolling its list to it. A widget that is absent,
    // off the stage or covered fails the test. The first form waits up to five seconds for it to come within reach.
    void Tap(std::string_view path);
    void Tap(const Widget& widget);
    bool CanTap(const Widget& widget) const;
    // Their boxes on the stage share some room.
    static bool Overlap(const Widget& a, const Widget& b);
    void TapAt(Vector2 point);
    void Hold(const Widget& widget, double seconds);
    void Drag(Vector2 from, Vector2 to, double seconds = 0.2);
    void PressKey(std::string_view key);
    void Type(std::string_view text);
    void PressBack() { PressKey("Escape"); }
    // One press of the back key closes what is on top, and only that: what lay under it stays.
    void ExpectBackCloses(std::string_view closed, std::string_view uncovered);

    // Errors that contain the text are allowed from now on; ExpectError also needs one by the end of the test.
    void AllowError(std::string text);
    void ExpectError(std::string text);
    int CountLogged(std::string_view text) const;

    // Fails on a missing text or picture, or a tap target smaller than a finger. Saves <name>-<layout>.png when LANDSLIDE_SCREENSHOTS names a folder.
    void Screenshot(std::string_view name);

    std::filesystem::path DataFolder() const { return m_folder.path() / "data"; }

    // Both take effect at the next start. The date runs on from one start to the next.
    ScreenLayout layout = ScreenLayout::Mobile;
    double date = START_DATE;
    // The start of the machine: none unless named, and then its clock runs on from one start to the next too.
    Time::Boot machine;

private:
    void ExpectFingerSized(SceneObject* root, std::string_view screen) const;
    void Record(const LogEntry& entry);

    TemporaryFolder m_folder;
    // The engine writes in the data folder that it holds, as the game does.
    std::unique_ptr<HeldFolder> m_dataFolder;
    std::unique_ptr<Engine> m_engine;
    std::vector<LogEntry> m_log;
    std::vector<std::string> m_allowedErrors;
    std::vector<std::string> m_expectedErrors;
    int m_starts = 0;
    int m_viewsMade = 0;
};
}
