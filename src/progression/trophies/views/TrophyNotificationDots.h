/*
 * Declares four notification dots that differ only in their test for showing, which each supplies
 * by overriding ShouldShowRedDot; the rest comes from UINotificationDot.
 */
#pragma once

#include "ui/dots/UINotificationDot.h"

namespace landslide
{
class TrophiesButtonNotificationDot : public UINotificationDot
{
public:
    bool ShouldShowRedDot() override;
};

class SecretUpgradeButtonNotificationDot : public UINotificationDot
{
public:
    bool ShouldShowRedDot() override;
};

class EventAchievementsButtonNotificationDot : public UINotificationDot
{
public:
    bool ShouldShowRedDot() override;
};

class EpicBadgesNotificationDot : public UINotificationDot
{
public:
    bool ShouldShowRedDot() override;
};
}
