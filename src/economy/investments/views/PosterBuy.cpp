/*
 * Fills in the sign on a floor that is for sale. Populate sets what stays the same for an
 * investment, its name and icon, while UpdatePrice and CanClickToBuy follow the state of play.
 * Those two share ActionLabel: the price decides whether it shows, the lock decides what it says.
 */
#include "economy/investments/views/PosterBuy.h"

#include "core/assets/SpriteManager.h"
#include "core/localization/LocalizationManager.h"
#include "economy/investments/InvestmentManager.h"
#include "engine/scene/Binder.h"

namespace landslide
{
void PosterBuy::Bind(Binder& binder)
{
    BIND_PARTS(binder, NormalPoster, DisabledPoster, Poster, InvestmentIcon, InvestmentNameLabel,
               InvestmentBuyPriceLabel, ActionLabel, ActionButton);
}

void PosterBuy::Populate(std::string_view investmentName)
{
    InvestmentNameLabel.SetText(Strings::ToUpper(InvestmentManager::GetLocalizedName(investmentName)));
    InvestmentIcon.SetSprite(SpriteManager::instance().GetInvestmentIcon(investmentName));
}

// Red and "keep saving" only for a price out of reach; a floor held back by a guided step says so instead.
void PosterBuy::UpdatePrice(std::string_view newPrice, bool affordable)
{
    constexpr Color TOO_DEAR{0.796f, 0.167f, 0.113f};
    InvestmentBuyPriceLabel.SetText(fmt::format("$ {}", newPrice));
    InvestmentBuyPriceLabel.SetColor(affordable ? Color() : TOO_DEAR);
    Poster.SetSprite(affordable ? NormalPoster : DisabledPoster);
    ActionLabel.SetActive(affordable);
}

// Takes the lock and not the permission: true turns the button off and changes the wording.
void PosterBuy::CanClickToBuy(bool isLocked)
{
    ActionLabel.SetText(Localize(isLocked ? "investment_after_step" : "tapToBuy"));
    ActionButton.SetInteractable(!isLocked);
}
}
