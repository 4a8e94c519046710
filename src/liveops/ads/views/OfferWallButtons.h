#pragma once

#include "ui/widgets/FeatureButtons.h"

namespace landslide
{
// Gives way to the promotion's button while that shows.
class OfferWallButton : public BaseFeatureButton
{
public:
    void Refresh() override;
    void OnClick() override;
};

class OfferWallPromoButton : public BaseFeatureButton
{
public:
    void Refresh() override;
    void OnClick() override;
};
}
