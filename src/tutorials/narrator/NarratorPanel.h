#pragma once

#include "engine/widgets/Widgets.h"
#include "tutorials/narrator/NarratorState.h"

namespace landslide
{
// The place in a dialog where the narrator stands. It never stays empty.
class NarratorPanel : public Component
{
public:
    // The side is "city" or "country"; an empty one is the player's own.
    void ShowNarrator(NarratorState state, std::string_view narratorSide = "", bool loop = true,
                      bool attachIdleAfter = true);
    void ReleaseNarrator();
    void CreateNarrator(std::string_view narratorSide);
    void PlayNarrator();

    std::string animationToPlay;
    Puppet narratorSkeleton;

private:
    void Update() override;
    void OnDestroy() override { ReleaseNarrator(); }

    Widget m_figure;
    bool m_loop = false;
    bool m_attachIdleAfter = false;
};

// Swells a speech bubble from nothing, in real time.
TaskHandle PopBubble(const Widget& bubble);
}
