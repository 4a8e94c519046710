#pragma once

#include "core/localization/LocalizationManager.h"
#include "engine/input/Automation.h"
#include "support/GameTest.h"
#include "tutorials/TutorialManager.h"
#include "ui/dialogs/BaseDialog.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/shell/DialogGrid.h"

#include <regex>
#include <set>

namespace landslide
{
// A player who reads every speech and taps where the hand points.
class TutorialTest : public GameTest
{
public:
    TutorialTest() { keepStartingTutorials = true; }

    static TutorialManager& tutorials() { return TutorialManager::instance(); }

    bool IsSpeaking() const { return IsShown("AnnouncementDialog"); }

    // The hand that is on the stage, if any.
    Widget Pointer() const
    {
        for (const char* name : {TutorialManager::POINTER_TOP_LEFT, TutorialManager::POINTER_BOTTOM_RIGHT,
                                 TutorialManager::POINTER_TAP_SCREEN})
            if (const Widget pointer = Find(name); Automation::IsDrawn(pointer))
                return pointer;
        return {};
    }

    // Takes as long over a bubble as a reader does.
    void ReadBubble()
    {
        constexpr double READING_TIME = 4;
        Play(READING_TIME, 0.25);
        const std::string text = TextOf("AnnouncementDialog/messageLabel");
        EXPECT_THAT(text, testing::Not(testing::HasSubstr("{{")));
        heard.push_back(text);
        ExpectTailAtNarrator();
        Photograph("speech");
        Tap("AnnouncementDialog/continueButton");
    }

    // Does the one thing that the screen asks for. False when it asks for nothing.
    bool FollowGuide()
    {
        if (IsSpeaking())
            ReadBubble();
        else if (const Widget pointer = Pointer())
        {
            Photograph("at-" + pointer->parent()->name());
            ExpectRingOnTarget(pointer);
            ExpectTextInSight(pointer);
            TapAt(pointer.stagePosition());
        }
        else
            return false;
        return true;
    }

    // A placeholder in the text stands for whatever was said in its place.
    bool Heard(std::string_view key) const
    {
        static const std::regex SPECIAL(R"([.^$|()\[\]{}*+?\\])");
        static const std::regex PLACEHOLDER(R"(\\\{\\\{\w+\\\}\\\})");
        const std::string escaped = std::regex_replace(Localize(key), SPECIAL, R"(\$&)");
        const std::regex text(std::regex_replace(escaped, PLACEHOLDER, ".*"));
        return std::ranges::any_of(heard, [&](const std::string& said) { return std::regex_match(said, text); });
    }

    // Her bubble's tail points at her, over her head or beside her, wherever the bubble has moved to.
    void ExpectTailAtNarrator() const
    {
        const Widget narrator = Find("AnnouncementDialog/narrator");
        const Vector2 from = Find("AnnouncementDialog/tail").stagePosition() - narrator.stagePosition();
        const Vector2 room = narrator.size();
        EXPECT_TRUE(std::abs(from.x) < room.x / 4 || (std::abs(from.x) < room.x && std::abs(from.y) < room.y / 2))
            << "The tail stands at " << from.x << ", " << from.y << " from her middle";
        // Over her head, it stands close enough that nobody else between seems to speak.
        EXPECT_TRUE(std::abs(from.x) >= room.x / 4 || from.y < room.y)
            << "The tail stands " << from.y - room.y / 2 << " over her head";
    }

    // The hand's ring marks its target and leaves the text beside it in sight.
    static void ExpectRingOnTarget(const Widget& pointer)
    {
        const Widget target = pointer->parent();
        const Widget ring = pointer->FindDescendant("ring");
        ASSERT_TRUE(ring);
        // In the target's own units, whatever scales the screen around it; y runs down.
        const Vector2 nudge = pointer.offset();
        const float left = pointer.Get<float>("x") + nudge.x + ring.Get<float>("x");
        const float top = pointer.Get<float>("y") - nudge.y + ring.Get<float>("y");
        const Vector2 room = target.size() - ring.size();
        EXPECT_TRUE(left >= -1 && left <= room.x + 1 && top >= -1 && top <= room.y + 1)
            << "The ring around " << target->name() << " stands at " << left << ", " << top << " of " << room.x << ", "
            << room.y;
    }

    // The row that holds the hand's target, which is what the lesson speaks of; the target itself when it is in none.
    static Widget SubjectOf(const Widget& target)
    {
        for (SceneObject* row = target.object(); row && row->parent(); row = row->parent())
            if (Widget(row->parent()).IsKind("Layout") && !row->components().empty())
                return row;
        return target;
    }

    static bool IsTapPrompt(const Widget& pointer) { return pointer->name() == TutorialManager::POINTER_TAP_SCREEN; }

    // The texts that a hand on the target must leave clear: those of the row it is in, and, for a hand on the frame
    // such as on a tab, those of the page in view when no window covers it.
    static std::vector<Label> TextsToKeepClear(const Widget& target)
    {
        std::vector<Label> labels = SubjectOf(target).FindAll<Label>();
        const BaseDialog* page = DialogGrid::instance ? DialogGrid::instance->GetSelectedDialog() : nullptr;
        if (!page || target->IsDescendantOf(page->object()) || DialogManager::instance().Covers(page->view()))
            return labels;
        // Those that the frame hides are not read.
        for (const Label& label : page->view().FindAll<Label>())
            if (const SceneObject* over = Automation::Receiver(label.stagePosition());
                !over || over->IsDescendantOf(page->object()))
                labels.push_back(label);
        return labels;
    }

    // Neither the hand's picture nor its ring lies over a text of its target or of the row it is in. A notification dot
    // on a corner is a sign, not a text, and on what a tap prompt points at, the texts over it are what the taps make.
    static void ExpectTextInSight(const Widget& pointer)
    {
        const Widget target = pointer->parent();
        const Image hand = pointer.FindFirst<Image>();
        const Widget ring = pointer->FindDescendant("ring");
        const Vector2 centre = ring.stagePosition();
        const float radius = (ring.StagePositionOf({ring.size().x / 2, 0}) - centre).Length();
        for (const Label& label : TextsToKeepClear(target))
        {
            if (!Automation::IsDrawn(label) || label.text().empty() || label->name() == "dotMark")
                continue;
            const Label::Letters letters = label.letters();
            const Rect area = AreaOf(label, letters.size, letters.centre);
            if (IsTapPrompt(pointer) && area.Overlaps(AreaOf(target, target.size())))
                continue;
            EXPECT_TRUE(std::ranges::none_of(HAND_SHAPE,
                                             [&](Vector2 point) { return area.Contains(hand.StagePositionOf(point)); }))
                << "The hand on " << target->name() << " covers \"" << label.text() << "\"";
            EXPECT_FALSE(area.Nearest(centre) < radius && area.Farthest(centre) > radius - RING_WIDTH)
                << "The ring on " << target->name() << " covers \"" << label.text() << "\"";
        }
    }

    std::vector<std::string> heard;
    // Names the screenshots; none are taken while it is empty.
    std::string scene;

protected:
    // On the stage, y up.
    struct Rect
    {
        Vector2 low;
        Vector2 high;

        bool Contains(Vector2 point) const
        {
            return point.x > low.x && point.x < high.x && point.y > low.y && point.y < high.y;
        }
        bool Overlaps(const Rect& other) const
        {
            return low.x < other.high.x && other.low.x < high.x && low.y < other.high.y && other.low.y < high.y;
        }
        float Nearest(Vector2 point) const
        {
            return (Vector2{std::clamp(point.x, low.x, high.x), std::clamp(point.y, low.y, high.y)} - point).Length();
        }
        float Farthest(Vector2 point) const
        {
            return Vector2{std::max(point.x - low.x, high.x - point.x), std::max(point.y - low.y, high.y - point.y)}
                .Length();
        }
    };

    // Points of the hand's own outline in its picture of 170 units, from the picture's centre, y up: the finger and
    // the palm, leaving out the picture's empty corners.
    static constexpr std::array HAND_SHAPE{
        Vector2{-13, 55},  Vector2{-13, 30}, Vector2{-13, 0},  Vector2{10, 10},  Vector2{35, 10},
        Vector2{-30, -20}, Vector2{0, -20},  Vector2{30, -20}, Vector2{55, -20}, Vector2{-15, -50},
        Vector2{15, -50},  Vector2{40, -50}, Vector2{0, -75},  Vector2{30, -75},
    };
    static constexpr float RING_WIDTH = 10;

    static Rect AreaOf(const Widget& widget, Vector2 size, Vector2 centre = {})
    {
        const Vector2 a = widget.StagePositionOf(centre - size * 0.5f);
        const Vector2 b = widget.StagePositionOf(centre + size * 0.5f);
        return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
    }

    // The first of each kind in a scene.
    void Photograph(const std::string& kind)
    {
        if (const std::string name = scene + "-" + kind; !scene.empty() && m_photographed.insert(name).second)
            Screenshot(name);
    }

private:
    std::set<std::string> m_photographed;
};
}
