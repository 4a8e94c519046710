#pragma once

#include "ui/dots/UINotificationDot.h"

namespace landslide
{
// Marks the candidate's tab while a candidate must be chosen, an election can be won, or a live event is new.
class CandidateNotificationDot : public UINotificationDot
{
public:
    float GetProcessInterval() const override { return 1; }
    bool ShouldShowRedDot() override;
};
}
