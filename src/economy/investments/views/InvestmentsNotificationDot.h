#pragma once

#include "ui/dots/UINotificationDot.h"

namespace landslide
{
// A vacant floor can be opened, or a payout waits for its tap.
class InvestmentsNotificationDot : public UINotificationDot
{
public:
    bool ShouldShowRedDot() override;
};
}
