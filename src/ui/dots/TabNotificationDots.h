#pragma once

#include "ui/dots/UINotificationDot.h"

// The dots of the main tabs, and of the buttons that the More tab speaks for.

namespace landslide
{
// A floor can be opened or collected from.
class InvestmentsNotificationDot : public UINotificationDot
{
public:
    bool ShouldShowRedDot() override;
};

// Something has come within reach since the player last looked at the upgrades.
class AvailableUpgradeNotificationDot : public UINotificationDot
{
public:
    bool ShouldShowRedDot() override;

private:
    void Awake() override;
};

class InventoryButtonNotificationDot : public UINotificationDot
{
public:
    bool ShouldShowRedDot() override;
};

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
