#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Widgets.h"

namespace landslide
{
// The character on the candidate's screen: a puppet, and the outfits that it can change into.
class CandidateFigure : public Component
{
public:
    static constexpr const char* ORIGINAL_SKIN = "Original";

    // An outfit that the figure lacks gives its original one.
    void Wear(std::string_view skin);
    void PlayOnce(std::string_view animation) const;
    void ReactToTap();
    bool IsAnimated() const { return m_animated; }

    Puppet puppet;
    // The puppet's skin for each outfit that milestones and equipment name.
    StringMap<std::string> outfits;

private:
    void Bind(Binder& binder) override;
    void Awake() override;

    bool m_animated = true;
    int m_taps = 0;
};
}
