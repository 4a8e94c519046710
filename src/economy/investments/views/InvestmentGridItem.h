#pragma once

#include "economy/investments/InvestmentsConfig.h"
#include "engine/widgets/Widgets.h"

namespace landslide
{
class IconAndLabelBehaviour;
class InvestmentBackgroundImagesManager;
class InvestmentBonusStat;
class InvestmentCharactersManager;
class PosterBuy;
class ProgressBarBehaviour;
class VaultItemAppearAnimation;
struct SpellConfig;

// One floor of the building: the player's whole handle on one investment.
class InvestmentGridItem : public Component
{
public:
    static constexpr float PRODUCTION_LABEL_INTERVAL = 0.5f;
    static constexpr float COST_LABEL_INTERVAL = 0.25f;
    static constexpr float AD_EFFECT_INTERVAL = 1;
    static constexpr const char* FLOOR_EVOLUTION_TEMPLATE_PREFIX = "_evolution";

    void Populate(const InvestmentItemConfig& investment);
    void OnBuyInvestmentClick();
    void OnBuyRefused() const;
    void TapToCollect();
    // Every floor switches between its income per cycle and per second.
    void OnIncomeClick() const;
    void RefreshAfterPurchaseInvestment();
    bool IsBuyButtonInteractable() const { return buyButton.IsInteractable(); }
    void MarkProductionLabelForRefresh() { m_productionLabelTimer = PRODUCTION_LABEL_INTERVAL; }
    void MarkCostLabelForRefresh() { m_costLabelTimer = COST_LABEL_INTERVAL; }
    // Out of sight, the floor's figures walk without being moved: this places them once the floor is in view.
    void PlaceFiguresIfInView() const;

    const InvestmentItemConfig* investmentConfig = nullptr;
    bool isPurchaseLocked = false;
    bool forceShowPerSec = false;
    bool adEffectActive = false;
    bool automated = false;
    // The marker is up.
    bool readyToCollect = false;
    // The marker has been tapped since the row was built.
    bool tappedCollectFTUE = false;
    // The player buys rank by rank, and none is left.
    bool disableRankUp = false;

    Widget investmentHolder;
    Image investmentIcon;
    Label investmentNameLabel;
    Label investmentLineLabel;
    Widget investmentHud;
    Ref<ProgressBarBehaviour> productionProgressBar;
    Label productionProgressBarLabel;
    Widget progressBarFillImage;
    Widget progressBarShine;
    Label investmentTimerLabel;
    Widget timeMultiplier;
    Label timeMultiplierLabel;
    Ref<ProgressBarBehaviour> rankProgressBar;
    Label investmentAmountLabel;
    Button buyButton;
    Label investmentCostLabel;
    Widget spellEffectsLayout;
    Template spellEffectsTemplate;
    Template spellEffectsTemplateEvent;
    Widget pfxHolder;
    Widget tapToCollect;
    Label tapToCollectAmount;
    Ref<VaultItemAppearAnimation> FullAnimation;
    Particles CashParticles;
    Animator rankupAnimation;
    Widget BlinderContainer;
    Widget BlinderTransform;
    Widget FloorOverlay;
    Ref<PosterBuy> BuyPoster;

private:
    // What the buy control stands for just now.
    struct Offer
    {
        int quantity = 0;
        BigInteger price;
        bool canPurchase = false;
        bool affordable = false;
        bool locked = false;

        bool operator==(const Offer&) const = default;
    };

    void Bind(Binder& binder) override;
    void Awake() override;
    void Update() override;

    const std::string& name() const { return investmentConfig->name; }
    int Owned() const;
    void BuildScenery();
    void Furnish(const InvestmentRankConfig& rank, bool doAppearAnimation) const;
    void Refresh(bool inView = true);
    void RefreshProduction(int owned);
    void RefreshProductionLabel(float interval, int owned);
    void RefreshSpeedBadge();
    void RefreshTimer(std::optional<float> secondsLeft);
    void RefreshAdEffect();
    void RefreshTapToCollect();
    void RefreshInvestmentRank();

    int GetPurchaseQuantity(int owned) const;
    Offer MakeOffer(int owned) const;
    void RefreshOffer(int owned);
    void RefreshCostLabel(const Offer& offer, int owned);
    void OnBuyInvestment(int quantity);
    Task BuyRestInParts(int quantity, int largestPart);
    bool Buy(int quantity);
    void CelebrateRanks(int rankBefore, int rankAfter, bool isFirstPurchase);
    void PlayRankUpAnimation();
    void AnimateBlinders();
    void AnimateFloorOverlay();
    void PulseInvestmentAmount() const;

    void RefreshSpellEffects();
    void AddSpellIcon(const SpellConfig& spell);
    void RefreshSpellTimers() const;

    Ref<InvestmentCharactersManager> m_charactersManager;
    Ref<InvestmentBackgroundImagesManager> m_imagesManager;
    StringMap<Ref<IconAndLabelBehaviour>> m_spellLabels;
    int m_purchaseQuantity = 1;
    float m_productionLabelTimer = 0;
    float m_costLabelTimer = 0;
    float m_adEffectTimer = 0;
    Color m_plainFillColor;

    // What is on show, so that a frame in which it stays the same writes nothing.
    std::optional<Offer> m_shownOffer;
    float m_shownSpeed = 0;
    std::string m_shownTimer;
};
}
