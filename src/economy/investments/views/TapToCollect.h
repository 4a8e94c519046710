#pragma once

#include "engine/widgets/Widgets.h"

namespace landslide
{
// Animates the marker of a floor whose payout waits for a tap.
class TapToCollect : public Component
{
public:
    Widget AlphaImage;
    Widget TapToCollectText;
    Vector2 to{1.05f, 1.05f};

private:
    void Bind(Binder& binder) override;
    void OnEnable() override;
    void OnDisable() override;
};
}
