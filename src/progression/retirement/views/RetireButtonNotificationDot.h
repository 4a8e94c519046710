/*
 * Declares the notification dot that draws attention to a worthwhile retirement.
 */
#pragma once

#include "ui/dots/UINotificationDot.h"

namespace landslide
{
class RetireButtonNotificationDot : public UINotificationDot
{
public:
    bool ShouldShowRedDot() override;

private:
    void Awake() override;
};
}
