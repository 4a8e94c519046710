/*
 * Declares the bar as a single view with two sides: public calls through which other code asks for
 * effects or hides parts, and private refreshes that poll for what to show.
 */
#pragma once

#include "bignum/BigInteger.h"
#include "engine/widgets/Widgets.h"
#include "ui/shell/SingleView.h"

namespace landslide
{
class BaseDialog;
class UIScrollRectSnap;

// The top bar: cash, gold, staffers, the buy amount and the ad button.
class PointsPanel : public SingleView<PointsPanel>
{
public:
    // In seconds. For this long the purse is forced on and further calls to AnimatePremiumCurrency
    // are ignored.
    static constexpr float PREMIUM_CONTAINER_ANIMATE_DURATION = 1.5f;

    void AnimatePremiumCurrency();
    // Bought Gold flies into the purse; other Gold is shown by whatever paid it.
    void FlyUpBoughtPremium(const BigInteger& bought) const;
    // Only stores the wish; the next Update applies it.
    void ToggleAd(bool visible) { m_adsVisible = visible; }
    // Can only hold the button back. The page must ask for it as well.
    void ToggleBuyAmount(bool visible) { m_buyAmountVisible = visible; }
    void ReinitializeAdButton();
    void OnBuyAmountClick();
    void ShowStafferToolTip();
    void OnElected();

    Label pointsLabel;
    Widget adContainer;
    Widget buyAmountContainer;
    Label buyAmountLabel;
    Widget staffersContainer;
    Label staffersLabel;
    Widget premiumContainer;
    Label premiumLabel;
    // The source of the current page. While it is null, parts that depend on a page stay hidden.
    Ref<UIScrollRectSnap> scrollRectSnap;
    Animator pointsPanelAnimator;
    Animator premiumAnimator;
    Widget ParticleAnimation_All;
    Widget ParticleAnimation_Notched;

private:
    void Bind(Binder& binder) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    const BaseDialog* CurrentPage() const;
    bool IsChoosingPolitician() const;
    void RefreshStaffers();
    void RefreshPremium();
    void RefreshBuyAmount();
    Task AnimatePremiumContainer();

    bool m_adsVisible = true;
    // The last text written into each label. A label written past its cache would keep the foreign
    // text until its value changed.
    std::string m_shownPoints;
    std::string m_shownStaffers;
    std::string m_shownPremium;
    std::string m_shownBuyAmount;
    bool m_buyAmountVisible = true;
    // Set and cleared by AnimatePremiumContainer alone.
    bool m_premiumContainerAnimating = false;
};
}
