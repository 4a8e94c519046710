#pragma once

#include "ui/dots/UINotificationDot.h"
#include "ui/widgets/FeatureButtons.h"

namespace landslide
{
// Claims the pulls that the player is owed, and opens the politician panel.
class PoliticianButton : public BaseFeatureButton
{
public:
    void Refresh() override;
    void OnClick() override;
};

class PoliticianButtonNotificationDot : public UINotificationDot
{
public:
    bool ShouldShowRedDot() override;
};
}
