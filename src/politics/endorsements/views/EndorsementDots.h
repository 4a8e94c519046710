/*
 * Declares two dots, one for the endorsements as a whole and one for a single endorsement, which
 * differ in what they ask before they show.
 */
#pragma once

#include "ui/dots/UINotificationDot.h"

namespace landslide
{
struct EndorsementConfig;

class EndorsementButtonNotificationDot : public UINotificationDot
{
public:
    bool ShouldShowRedDot() override;
};

// On the button that unfolds one endorsement.
class EndorsementShowHideButtonNotificationDot : public UINotificationDot
{
public:
    float GetProcessInterval() const override { return 1; }
    bool ShouldShowRedDot() override;

    // Set by the row in Populate; while it is null the dot stays hidden.
    const EndorsementConfig* config = nullptr;
};
}
