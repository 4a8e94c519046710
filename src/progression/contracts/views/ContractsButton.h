#pragma once

#include "ui/dots/UINotificationDot.h"
#include "ui/widgets/FeatureButtons.h"

namespace landslide
{
// Hidden at first, then shown with a lock, then open, as the career goes on.
class ContractsButton : public BehaviouralStatesButton
{
public:
    void Refresh() override;
    void OnClick() override;

    Widget lockedSprite;

private:
    void Bind(Binder& binder) override;
    void Awake() override;

    void ChooseState();
    static void ShowUncleSamLockedDialog();
};

class ContractsNotificationDot : public UINotificationDot
{
public:
    bool ShouldShowRedDot() override;
};
}
