#pragma once

#include "ui/dots/UINotificationDot.h"

namespace landslide
{
class BrimwellButtonNotificationDot : public UINotificationDot
{
public:
    bool ShouldShowRedDot() override;
};

// Any of the More screen's buttons wants attention.
class MoreNotificationDot : public UINotificationDot
{
public:
    bool ShouldShowRedDot() override;
};
}
