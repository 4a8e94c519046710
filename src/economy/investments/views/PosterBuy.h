#pragma once

#include "engine/widgets/Widgets.h"

namespace landslide
{
// The sign in front of a floor that the player does not own yet.
class PosterBuy : public Component
{
public:
    void Populate(std::string_view investmentName);
    void UpdatePrice(std::string_view newPrice, bool affordable);
    void CanClickToBuy(bool isLocked);

    Sprite NormalPoster;
    Sprite DisabledPoster;
    Image Poster;
    Image InvestmentIcon;
    Label InvestmentNameLabel;
    Label InvestmentBuyPriceLabel;
    Label ActionLabel;
    Button ActionButton;

private:
    void Bind(Binder& binder) override;
};
}
