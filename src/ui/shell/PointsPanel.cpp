/*
 * Keeps the top bar in step with the game by polling. Update rereads the resources, the staffers
 * and the page that the pager shows, then rewrites the labels and switches the containers; it does
 * nothing until GameManager is ready. Label text goes through Show, which pairs a label with its
 * own cached string. The gold purchase animation runs as a task that holds a flag, and the refresh
 * methods read that flag to keep the purse up and make room for it.
 */
#include "ui/shell/PointsPanel.h"

#include "bignum/BigIntegerUtil.h"
#include "core/assets/SpriteManager.h"
#include "core/diagnostics/SystemInfoHelper.h"
#include "economy/resources/ResourceManager.h"
#include "economy/stats/GameplayStatManager.h"
#include "engine/scene/Binder.h"
#include "liveops/ads/views/AdButton.h"
#include "politics/candidate/CandidateManager.h"
#include "politics/candidate/views/CandidateDialog.h"
#include "session/analytics/AnalyticsHelper.h"
#include "ui/dialogs/BaseDialog.h"
#include "ui/overlays/ToolTipManager.h"
#include "ui/shell/DialogGrid.h"
#include "ui/shell/UIManager.h"
#include "ui/widgets/AnimatorParameterNames.h"
#include "ui/widgets/UIFlyUp.h"

namespace landslide
{
namespace
{
// Zeros are kept, so that a counting label does not change its width.
std::string FormatResource(std::string_view type)
{
    return BigIntegerUtil::Abbreviate(ResourceManager::instance().GetResource(type), 3, false);
}

// The bar and the tooltip both count through here, so they agree.
BigInteger CountStaffers()
{
    return GameplayStatManager::instance().GetGameplayStatValue(StatConstants::STAT_STAFFERS);
}

// The two special amounts are tested before the number is printed, so neither reaches the label as
// a figure. An amount of 10 fills the text's "amount" slot with "10".
std::string BuyAmountText(int amount)
{
    if (amount == ResourceManager::BUY_UNTIL_RANK_UP)
        return Localize("BuyRankUpLabel");
    if (amount == ResourceManager::BUY_MAX)
        return Localize("BuyMaxLabel");
    return Localize("BuyAmountLabel", {{"amount", std::to_string(amount)}});
}

// Pages are told apart by the name that GetTypeName returns. If a page type is renamed, the
// strings passed here must follow, or the test quietly turns false. A null page matches nothing.
bool IsPage(const BaseDialog* page, std::string_view type)
{
    return page && page->GetTypeName() == type;
}

// Below the purse, so that the Gold rises into it.
constexpr Vector2 GOLD_FLYUP_START{0, -240};

// The bar's labels are written every frame but seldom change, and a write into the template costs more than a
// comparison. Nothing else writes them.
void Show(const Label& label, std::string& shown, std::string text)
{
    // Cache and label change in one step. The cache starts empty, so the first text that is not
    // empty gets written.
    if (text != shown)
        label.SetText(shown = std::move(text));
}
}

void PointsPanel::Bind(Binder& binder)
{
    BIND_PARTS(binder, pointsLabel, adContainer, buyAmountContainer, buyAmountLabel, staffersContainer, staffersLabel,
               premiumContainer, premiumLabel, scrollRectSnap, pointsPanelAnimator, premiumAnimator,
               ParticleAnimation_All, ParticleAnimation_Notched);
    BIND_HANDLERS(binder, &PointsPanel::OnBuyAmountClick, &PointsPanel::ShowStafferToolTip);
}

void PointsPanel::Awake()
{
    RegisterInstance("Multiple PointsPanel detected.");
    CandidateManager::instance().onCandidateElectedCallbacks.Add(this, &PointsPanel::OnElected);
}

void PointsPanel::Start()
{
    // The second widget takes the opposite of what the first reports, so the two are not shown
    // together.
    ParticleAnimation_All.SetActive(!SystemInfoHelper::IsNotched());
    ParticleAnimation_Notched.SetActive(!ParticleAnimation_All.IsActive());
    // One refresh at once, so that a game that is ready does not show the template's contents
    // first.
    Update();
}

void PointsPanel::Update()
{
    // Until the game is ready the bar keeps what it last showed.
    if (!GameManager::IsReady())
        return;
    Show(pointsLabel, m_shownPoints, "$" + FormatResource("Points"));
    RefreshStaffers();
    RefreshPremium();
    RefreshBuyAmount();
    adContainer.SetActive(m_adsVisible);
}

// Null without a pager, and also when the pager has no page or no dialog at its index, so callers
// test the result.
const BaseDialog* PointsPanel::CurrentPage() const
{
    return scrollRectSnap ? scrollRectSnap->selectedDialog() : nullptr;
}

// The panel stays open on its page while the player looks at another, where the bar goes on as usual.
bool PointsPanel::IsChoosingPolitician() const
{
    return IsPage(CurrentPage(), "CandidateDialog") && CandidateDialog::instance &&
           CandidateDialog::instance->IsSelectPoliticianPanelOpen();
}

// A phone's bar has room for the staffers only on the pages where they matter.
void PointsPanel::RefreshStaffers()
{
    const BigInteger count = CountStaffers();
    const bool matters = IsPage(CurrentPage(), "CandidateDialog") || IsPage(CurrentPage(), "UpgradesDialog");
    // On a phone the staffers also give way while the purse is animating. Five staffers on the
    // UpgradesDialog page show, vanish for the length of the animation and come back; other
    // layouts keep them throughout.
    const bool hasRoom = !UIManager::IsMobile() || (matters && !m_premiumContainerAnimating);
    staffersContainer.SetActive(count > 0 && hasRoom && !IsChoosingPolitician());
    // A hidden label is not formatted. Its cache stays at the old text, so the comparison catches
    // up when the label returns.
    if (staffersContainer.IsActive())
        Show(staffersLabel, m_shownStaffers, BigIntegerUtil::Abbreviate(count));
}

void PointsPanel::RefreshPremium()
{
    const BaseDialog* page = CurrentPage();
    Show(premiumLabel, m_shownPremium, FormatResource("Premium"));
    // The flag has to count here. Without it the next Update would hide the purse in mid-animation
    // on a page that does not ask for it.
    premiumContainer.SetActive(m_premiumContainerAnimating || (page && page->showPremiumContainer) ||
                               IsChoosingPolitician());
}

void PointsPanel::RefreshBuyAmount()
{
    const BaseDialog* page = CurrentPage();
    Show(buyAmountLabel, m_shownBuyAmount, BuyAmountText(ResourceManager::instance().buyAmount));
    buyAmountContainer.SetActive(page && page->showMaxBuyButton && m_buyAmountVisible && !m_premiumContainerAnimating);
}

// A call during a running animation is dropped; it neither restarts nor lengthens it.
void PointsPanel::AnimatePremiumCurrency()
{
    if (!m_premiumContainerAnimating && premiumContainer && premiumAnimator)
        StartTask(AnimatePremiumContainer());
}

void PointsPanel::FlyUpBoughtPremium(const BigInteger& bought) const
{
    // The plus sign is put on by hand, so only amounts above zero may pass.
    if (bought > 0 && premiumContainer)
        UIFlyUp::CreateAndAttachBonus("+" + BigIntegerUtil::Abbreviate(bought), premiumContainer, Color(), 0,
                                      GOLD_FLYUP_START,
                                      SpriteManager::instance().GetResourceIcon(ResourceType::PREMIUM));
}

Task PointsPanel::AnimatePremiumContainer()
{
    m_premiumContainerAnimating = true;
    // A container that was off gets one frame to come on before its animator is triggered. One
    // that is already showing is triggered at once.
    if (!premiumContainer.IsActive())
    {
        premiumContainer.SetActive(true);
        co_await NextFrame();
    }
    premiumAnimator.SetTrigger("GoldPurchase");
    co_await Seconds(PREMIUM_CONTAINER_ANIMATE_DURATION);
    // From here the page decides again, at the next Update, whether the purse stays.
    m_premiumContainerAnimating = false;
}

void PointsPanel::ReinitializeAdButton()
{
    // Inactive children are searched too, because ToggleAd may have hidden the container that
    // holds the button.
    if (auto* adButton = object().GetComponentInChildren<AdButton>(Search::IncludeInactive))
        adButton->ReinitializeOnNextUpdate();
}

void PointsPanel::OnBuyAmountClick()
{
    // The change comes first, so that the event reports the new amount. The label follows at the
    // next Update.
    ResourceManager::instance().ChangeBuyAmount();
    AnalyticsHelper::TrackNavActionEvent(GetTypeName(), "Lobby Buy Amount Button", "",
                                         AnalyticsHelper::NAV_ACTION_CLICKED,
                                         std::to_string(ResourceManager::instance().buyAmount));
}

void PointsPanel::ShowStafferToolTip()
{
    if (!staffersContainer)
        return;
    const Replacements amounts{
        {"count", BigIntegerUtil::Abbreviate(CountStaffers())},
        {"bonus", BigIntegerUtil::Abbreviate(GameplayStatManager::instance().GetStafferBonus())}};
    ToolTipManager::instance().ShowToolTip(staffersContainer, Localize("ToolTip_Staffers", amounts),
                                           ToolTipAlignment::Bottom);
}

void PointsPanel::OnElected()
{
    // An election that arrives while another page is current plays nothing, and is not kept for
    // later.
    if (scrollRectSnap && scrollRectSnap->index == MainPage::CANDIDATE)
        pointsPanelAnimator.SetTrigger(AnimatorParameterNames::ELECTED);
}
}
