#pragma once

#include "ui/dots/UINotificationDot.h"
#include "ui/widgets/FeatureButtons.h"

namespace landslide
{
// Shows the player's place, or a lock.
class ProgressionLeaderboardButton : public BehaviouralStatesButton
{
public:
    void Refresh() override;
    void OnClick() override;

private:
    void Bind(Binder& binder) override;
    void ProcessHiden() override;
    void ProcessLocked() override;
    void ProcessUnlocked() override;

    Widget m_lockedSprite;
};

class AscensionLeaderboardButton : public BaseFeatureButton
{
public:
    void Refresh() override;
    void OnClick() override;
};

// Points out an event's board until the narrator has explained it.
class ProgressionLeaderboardNotificationDot : public UINotificationDot
{
public:
    bool ShouldShowRedDot() override;
};
}
