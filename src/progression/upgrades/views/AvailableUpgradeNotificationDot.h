#pragma once

#include "ui/dots/UINotificationDot.h"

namespace landslide
{
// Something on the upgrades page has come within reach since the player last looked.
class AvailableUpgradeNotificationDot : public UINotificationDot
{
public:
    bool ShouldShowRedDot() override;

private:
    void Awake() override;
};
}
