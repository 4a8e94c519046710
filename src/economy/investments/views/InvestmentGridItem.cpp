/*
 * Draws one floor of the building: its scenery, production bar, income, timer, rank and tap
 * marker. Awake subscribes to the changes that touch the row, Populate ties it to a config and
 * builds the scenery, and from then on Update refreshes it each frame from InvestmentManager and
 * the floor's stats. The income label and the ad tint wait for their own timers, and several
 * fields remember what was last shown so that widgets are touched only on a change. The row keeps
 * a pointer to the config, which must outlive it.
 */
#include "economy/investments/views/InvestmentGridItem.h"

#include "bignum/BigIntegerUtil.h"
#include "core/assets/ArchetypeManager.h"
#include "core/assets/SpriteManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/text/StringUtil.h"
#include "core/time/TimeUtil.h"
#include "economy/effects/EffectManager.h"
#include "economy/investments/InvestmentManager.h"
#include "economy/investments/InvestmentStats.h"
#include "economy/investments/views/InvestmentBackgroundImagesManager.h"
#include "economy/investments/views/InvestmentCharactersManager.h"
#include "economy/investments/views/InvestmentsDialog.h"
#include "economy/investments/views/PosterBuy.h"
#include "economy/resources/ResourceManager.h"
#include "economy/stats/GameplayStatManager.h"
#include "engine/scene/Binder.h"
#include "engine/time/Time.h"
#include "items/spells/SpellManager.h"
#include "liveops/ads/AdManager.h"
#include "ui/UIUtil.h"
#include "ui/widgets/AnimatedWidgets.h"
#include "ui/widgets/ProgressBarBehaviour.h"

namespace landslide
{
// Building the floor, and showing its production.
namespace
{
constexpr float MILLISECONDS = 1000;

bool IsTooFastToWatch(float interval)
{
    return interval < InvestmentBonusStat::MIN_TICK_THRESHOLD;
}

std::string Money(const BigInteger& amount)
{
    return "$" + BigIntegerUtil::Abbreviate(amount);
}

// A fast floor shows only its income per second. A slower one shows its payout, followed in small
// type by the pace per second when forcePerSecond or the display effect asks for it.
std::string IncomeText(InvestmentBonusStat& income, float interval, bool forcePerSecond)
{
    const bool fast = IsTooFastToWatch(interval);
    if (!fast && !forcePerSecond && !EffectManager::instance().HasEffectByType("InvestmentDisplayPerSecondEffect"))
        return Money(income.statValue());
    const std::string perSecond =
        Localize("investment_production", {{"production", BigIntegerUtil::Abbreviate(income.perSecStatValue())}});
    return fast ? perSecond : fmt::format("{} <size=25>({})</size>", Money(income.statValue()), perSecond);
}

std::string TimerText(float seconds)
{
    // Ten seconds exactly still take the short form, 10.0s. Time past the end of the cycle would
    // be negative, and is shown as 0.0s.
    return seconds > 10 ? TimeUtil::FormatTime(Saturate(seconds), 2) : fmt::format("{:.1f}s", std::max(0.0f, seconds));
}

// The maximum goes first, because the value is clamped to it.
void Fill(const Ref<ProgressBarBehaviour>& bar, float value, float maximum)
{
    if (!bar)
        return;
    bar->SetMaxValue(maximum);
    bar->SetCurrentValue(value);
}
}

void InvestmentGridItem::Bind(Binder& binder)
{
    BIND_PARTS(binder, investmentHolder, investmentIcon, investmentNameLabel, investmentLineLabel, investmentHud,
               productionProgressBar, productionProgressBarLabel, progressBarFillImage, progressBarShine,
               investmentTimerLabel, timeMultiplier, timeMultiplierLabel, rankProgressBar, investmentAmountLabel,
               buyButton, investmentCostLabel, spellEffectsLayout, spellEffectsTemplate, spellEffectsTemplateEvent,
               pfxHolder, tapToCollect, tapToCollectAmount, FullAnimation, CashParticles, rankupAnimation,
               BlinderContainer, BlinderTransform, FloorOverlay, BuyPoster);
    BIND_HANDLERS(binder, &InvestmentGridItem::OnBuyInvestmentClick, &InvestmentGridItem::TapToCollect,
                  &InvestmentGridItem::OnIncomeClick);
}

void InvestmentGridItem::Awake()
{
    // Kept before any tint is applied, as RefreshAdEffect needs it to give the bar its own colour
    // back.
    m_plainFillColor = progressBarFillImage.color();
    ResourceManager::instance().buyAmountUpdatedCallbacks.Add(this,
                                                              [this](int amount)
                                                              {
                                                                  m_purchaseQuantity = amount;
                                                                  MarkCostLabelForRefresh();
                                                              });
    GameplayStatManager::instance().statChangedCallbacks.Add(
        this,
        [this](const std::string& statName)
        {
            // The event may come before Populate has set a config, so that is tested before the
            // name is used.
            if (investmentConfig && statName == StatUtil::GetInvestmentCostStatName(name()))
                MarkCostLabelForRefresh();
        });
    SpellManager::instance().spellCastedCallbacks.Add(this, [this](const auto&, int) { RefreshSpellEffects(); });
    SpellManager::instance().spellExpiredCallbacks.Add(this, [this](const auto&) { RefreshSpellEffects(); });
    buyButton.onRefused().Add(this, &InvestmentGridItem::OnBuyRefused);
}

void InvestmentGridItem::Populate(const InvestmentItemConfig& investment)
{
    // Goes first, because the scenery, the refreshes and the count of units below all work from
    // this config.
    investmentConfig = &investment;
    object().SetName(investment.name);
    // The callback from Awake tells only of later changes, so the present amount is fetched here.
    m_purchaseQuantity = ResourceManager::instance().buyAmount;
    investmentNameLabel.SetText(Strings::ToUpper(InvestmentManager::GetLocalizedName(name())));
    investmentLineLabel.SetText(Localize(name() + "_line"));
    investmentIcon.SetSprite(SpriteManager::instance().GetInvestmentIcon(name()));
    BuildScenery();
    if (BuyPoster)
    {
        BuyPoster->Populate(name());
        BuyPoster->view().SetActive(!InvestmentManager::instance().IsFloorAutomated(name()));
    }
    BlinderContainer.SetActive(Owned() == 0);
    RefreshSpellEffects();
    RefreshAfterPurchaseInvestment();
    Refresh();
}

int InvestmentGridItem::Owned() const
{
    return InvestmentManager::instance().GetInvestmentAmount(name());
}

// The rank list's entry i is the look of rank i, one before the rank that the entry itself describes.
void InvestmentGridItem::BuildScenery()
{
    // Without a template the scenery stays empty and the floor has neither manager, which is why
    // both pointers are tested before use.
    const Template source = ArchetypeManager::instance().GetArchetype(name() + FLOOR_EVOLUTION_TEMPLATE_PREFIX);
    const Widget scenery = source ? UIUtil::AddChild(investmentHolder, source) : Widget();
    m_charactersManager = scenery.GetComponent<InvestmentCharactersManager>();
    if (m_charactersManager)
        m_charactersManager->SpawnCharacters(*investmentConfig);
    m_imagesManager = scenery.GetComponent<InvestmentBackgroundImagesManager>();
    if (m_imagesManager)
        m_imagesManager->Populate(investmentConfig->background_images, false);
    // Entries are applied from the lowest up, so that later ones can exclude the pieces of earlier
    // ones. Rank 2 goes through entries 0, 1 and 2; the second bound keeps the index inside the
    // list when the rank reaches its size.
    const int rank = InvestmentManager::instance().GetCurrentRank(*investmentConfig);
    for (int position = 0; position <= rank && position < std::ssize(investmentConfig->ranks); ++position)
        if (investmentConfig->ranks[position].background_images)
            Furnish(investmentConfig->ranks[position], false);
}

void InvestmentGridItem::Furnish(const InvestmentRankConfig& rank, bool doAppearAnimation) const
{
    using Images = std::span<const InvestmentBackgroundImagesConfig>;
    // A rank without a list of images still changes the background, since its sprite goes along
    // with an empty span.
    if (m_imagesManager)
        m_imagesManager->Populate(rank.background_images ? Images(*rank.background_images) : Images(),
                                  doAppearAnimation, rank.background_sprite);
}

void InvestmentGridItem::Update()
{
    if (investmentConfig && GameManager::IsReady())
        Refresh(view().IsInView());
}

// A floor out of sight keeps only what the game reads from it; its looks catch up when it comes into view.
void InvestmentGridItem::Refresh(bool inView)
{
    const int owned = Owned();
    // These run on out of sight too, so a production label that fell due meanwhile is redrawn as
    // soon as the floor is seen.
    for (float* timer : {&m_productionLabelTimer, &m_costLabelTimer, &m_adEffectTimer})
        *timer += Time::DeltaTime();
    automated = InvestmentManager::IsFloorAutomated(*investmentConfig);
    investmentHud.SetActive(automated || owned != 0);
    if (m_charactersManager)
        m_charactersManager->SetSeen(inView);
    // Here readyToCollect still holds the value of the last refresh. On the frame when a floor in
    // view becomes ready, production is drawn once more, and RefreshTapToCollect then draws the
    // full bar over it.
    if (!readyToCollect && inView)
    {
        RefreshProduction(owned);
        RefreshAdEffect();
    }
    RefreshTapToCollect();
    // The tab's dot asks the buy button of a floor not yet owned, seen or not.
    if (inView || owned == 0)
        RefreshOffer(owned);
    if (inView)
        RefreshSpellTimers();
}

void InvestmentGridItem::PlaceFiguresIfInView() const
{
    // Only switches the figures on; Refresh is what switches them off. The view is asked last, and
    // only for a floor whose figures are marked unseen.
    if (m_charactersManager && !m_charactersManager->seen() && view().IsInView())
        m_charactersManager->SetSeen(true);
}

void InvestmentGridItem::RefreshProduction(int owned)
{
    const float interval = InvestmentManager::instance().GetProductionInterval(*investmentConfig, owned);
    const float time = InvestmentManager::instance().GetInvestmentProductionTime(name());
    // A fast floor has a bar that stands full and shines, with no timer. Otherwise a cycle of 4
    // seconds that is 1.5 seconds in fills 1500 of 4000 and leaves 2.5s on the timer.
    const bool fast = IsTooFastToWatch(interval);
    fast ? Fill(productionProgressBar, 1, 1)
         : Fill(productionProgressBar, time * MILLISECONDS, interval * MILLISECONDS);
    progressBarShine.SetActive(fast);
    if (m_productionLabelTimer >= PRODUCTION_LABEL_INTERVAL)
        RefreshProductionLabel(interval, owned);
    RefreshSpeedBadge();
    RefreshTimer(fast ? std::nullopt : std::optional(interval - time));
}

void InvestmentGridItem::RefreshProductionLabel(float interval, int owned)
{
    m_productionLabelTimer = 0;
    InvestmentBonusStat* income = InvestmentManager::GetBonusStat(name());
    if (!income)
        return productionProgressBarLabel.SetText("");
    const bool perSecond = forceShowPerSec || InvestmentManager::instance().PaysMoreThanOnceASecond(name(), interval);
    // With no unit owned, the label shows what one unit would pay, taken from the config.
    productionProgressBarLabel.SetText(owned == 0 ? Money(investmentConfig->bonus)
                                                  : IncomeText(*income, interval, perSecond));
}

void InvestmentGridItem::RefreshSpeedBadge()
{
    const float speed = InvestmentManager::instance().GetSpeedMultiplier(name());
    // The exchange stores the new speed and compares the old one, so the badge is touched only on
    // a change. At a speed of 1 it is hidden.
    if (std::exchange(m_shownSpeed, speed) == speed)
        return;
    timeMultiplier.SetActive(speed != 1);
    timeMultiplierLabel.SetText(Localize("investment_speed_boost_info", {{"speed", StringUtil::FormatDecimal(speed)}}));
}

void InvestmentGridItem::RefreshTimer(std::optional<float> secondsLeft)
{
    // No value means no text, which clears the timer of a fast floor. The comparison spares the
    // label a SetText on frames where the rounded text is the same.
    if (std::string text = secondsLeft ? TimerText(*secondsLeft) : ""; text != m_shownTimer)
        investmentTimerLabel.SetText(m_shownTimer = std::move(text));
}

void InvestmentGridItem::RefreshAdEffect()
{
    constexpr Color FAVOURED{1, 0.9216f, 0.0157f};
    if (m_adEffectTimer < AD_EFFECT_INTERVAL)
        return;
    m_adEffectTimer = 0;
    const bool favoured = AdManager::instance().IsActiveSuperLobby(name());
    if (std::exchange(adEffectActive, favoured) == favoured)
        return;
    investmentNameLabel.SetColor(favoured ? FAVOURED : Color());
    progressBarFillImage.SetColor(favoured ? FAVOURED : m_plainFillColor);
}

// Follows the stat and not the bar, which is always full on a fast floor: the marker is up only when a tap pays, and
// names what it pays, which is every cycle made while it waited, as after time away or a skip.
void InvestmentGridItem::RefreshTapToCollect()
{
    // An automated floor is given no income to look at, so a marker that was up goes down once the
    // floor becomes automated.
    InvestmentBonusStat* income = automated ? nullptr : InvestmentManager::GetBonusStat(name());
    const bool ready = income && income->readyToCollect;
    if (std::exchange(readyToCollect, ready) == ready)
        return;
    tapToCollect.SetActive(ready);
    if (!ready)
        return;
    // The display stands still while the floor waits, so it stands full: the floor may have filled out of sight, or
    // by a skip, since it was last drawn.
    Fill(productionProgressBar, 1, 1);
    RefreshTimer(0.0f);
    tapToCollectAmount.SetText(Money(income->pointsToCollect));
    if (FullAnimation)
        FullAnimation->DoAppearAnimation();
}

void InvestmentGridItem::TapToCollect()
{
    // Cleared here so that the next refresh sees no change once the stat has been collected. Were
    // the stat still ready, that refresh would raise the marker again.
    readyToCollect = false;
    tappedCollectFTUE = true;
    tapToCollect.SetActive(false);
    CashParticles.Play();
    if (InvestmentBonusStat* income = InvestmentManager::GetBonusStat(name()))
        income->ApplyInvestmentBonusByCollect();
}

void InvestmentGridItem::OnIncomeClick() const
{
    // The switch belongs to the whole dialog and not to this floor; without a dialog the click
    // does nothing.
    if (InvestmentsDialog::instance)
        InvestmentsDialog::instance->ToggleForceShowPerSec();
}

void InvestmentGridItem::RefreshAfterPurchaseInvestment()
{
    RefreshInvestmentRank();
    investmentAmountLabel.SetText(std::to_string(Owned()));
    MarkProductionLabelForRefresh();
    MarkCostLabelForRefresh();
}

void InvestmentGridItem::RefreshInvestmentRank()
{
    const int rank = InvestmentManager::instance().GetCurrentRank(*investmentConfig);
    const int reached = InvestmentManager::GetRequiredAmountForRank(*investmentConfig, rank);
    const int next = InvestmentManager::GetRequiredAmountForRank(*investmentConfig, rank + 1);
    // The bar covers the stretch between two ranks: with 25 reached, 50 next and 40 owned it shows
    // 15 of 25. At the highest rank the start is 0, so the whole count is measured against the
    // amount given for rank + 1.
    const int start = rank < InvestmentManager::GetMaxRank(*investmentConfig) ? reached : 0;
    Fill(rankProgressBar, float(Owned() - start), float(next - start));
}
}
