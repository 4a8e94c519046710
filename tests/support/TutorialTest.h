#pragma once

#include "core/localization/LocalizationManager.h"
#include "engine/input/Automation.h"
#include "support/GameTest.h"
#include "tutorials/TutorialManager.h"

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

    // Her bubble's tail points at her, over her head or level with her face, wherever the bubble has moved to.
    void ExpectTailAtNarrator() const
    {
        const Widget narrator = Find("AnnouncementDialog/narrator");
        const Vector2 from = Find("AnnouncementDialog/tail").stagePosition() - narrator.stagePosition();
        const Vector2 room = narrator.size();
        EXPECT_TRUE(std::abs(from.x) < room.x / 4 || (from.y > 0 && from.y < room.y / 2))
            << "The tail stands at " << from.x << ", " << from.y << " from her middle";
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

    std::vector<std::string> heard;
    // Names the screenshots; none are taken while it is empty.
    std::string scene;

protected:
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
