/*
 * Fills the narrator's alerts and confirmations and routes their buttons. Populate stores the
 * texts, callbacks and narrator state while the dialog is still hidden, and OnEnable hands that
 * state to the narrator panel when it shows. The confirmations build on ConfirmDialog, whose
 * Populate has to run first because the later steps read the options it keeps. The welcome back
 * offer goes further: its cancel button pays with gold when there is enough, and otherwise closes
 * the offer and opens a second confirmation that leads to the shop.
 */
#include "ui/dialogs/FancyDialogs.h"

#include "core/time/TimeUtil.h"
#include "engine/scene/Binder.h"
#include "liveops/ads/AdManager.h"
#include "ui/dialogs/DialogHelper.h"
#include "ui/shell/DialogGrid.h"
#include "ui/shell/UIManager.h"

namespace landslide
{
void FancyAlertDialog::Bind(Binder& binder)
{
    BaseDialog::Bind(binder);
    BIND_PARTS(binder, uncleSam, messageContainer, alertMessage);
}

void FancyAlertDialog::Populate(NarratorState newState, std::string_view message, Callback<> onClose, bool, bool,
                                Callback<> onTouchedOutsideCallback)
{
    // Without a new callback, the one already set stays in force.
    if (onTouchedOutsideCallback)
        touchedOutsideCallback = std::move(onTouchedOutsideCallback);
    state = newState;
    alertMessage.SetText(message);
    m_onClose = std::move(onClose);
    SetCloseButtonInteractable(true);
    PopBubble(messageContainer);
}

void FancyAlertDialog::OnEnable()
{
    if (uncleSam)
        uncleSam->ShowNarrator(state);
}

void FancyAlertDialog::OnCloseButtonClick()
{
    // The base handles the click first, so the callback runs after it and may open a dialog of its
    // own.
    BaseDialog::OnCloseButtonClick();
    m_onClose();
}

void FancyConfirmDialog::Bind(Binder& binder)
{
    ConfirmDialog::Bind(binder);
    BIND_PARTS(binder, uncleSam, messageContainer, closeXButton);
}

void FancyConfirmDialog::Populate(const Options& newOptions, NarratorState newState, std::string_view side)
{
    ConfirmDialog::Populate(newOptions);
    narratorSide = side;
    state = newState;
    // A forceClose dialog does not close on a tap outside, so it shows its X as a way out.
    if (options.forceClose)
        closeXButton.SetActive(true);
}

void FancyConfirmDialog::OnEnable()
{
    if (uncleSam)
        uncleSam->ShowNarrator(state, narratorSide);
}

void FancyConfirmDialog::Start()
{
    ConfirmDialog::Start();
    PopBubble(messageContainer);
}

void FancyConfirmAdDialog::Bind(Binder& binder)
{
    FancyConfirmDialog::Bind(binder);
    BIND_PARTS(binder, timerText, continueButton, iconBadge);
    BIND_HANDLERS(binder, &FancyConfirmAdDialog::OnContinueButtonClick);
}

void FancyConfirmAdDialog::Populate(const Options& newOptions, NarratorState newState, bool showContinueButton)
{
    FancyConfirmDialog::Populate(newOptions, newState);
    // The buttons are exclusive: either accept and cancel are offered, or continue alone, which
    // acts as the close button.
    acceptButton.SetActive(!showContinueButton);
    cancelButton.SetActive(!showContinueButton);
    continueButton.SetActive(showContinueButton);
    // An absent amount hides the badge; an empty text that is present still shows it.
    iconBadge.SetActive(options.iconBadgeAmount.has_value());
    iconBadge.SetText(options.iconBadgeAmount.value_or(""));
    RefreshTimerText();
    m_initialized = true;
}

void FancyConfirmAdDialog::Update()
{
    // Before Populate there is nothing to count down, so the label is left alone.
    if (m_initialized)
        RefreshTimerText();
}

void FancyConfirmAdDialog::RefreshTimerText()
{
    const int seconds = AdManager::instance().GetBonusTimeRemaining(AdType::Stackable);
    // At 0 seconds the label is emptied; at 90 it shows the localized text with the formatted
    // time.
    timerText.SetText(
        seconds < 1 ? "" : Localize("BonusTimeRemaining", {{"formattedTime", TimeUtil::FormatTime(seconds, 3, true)}}));
}

void FancyConfirmWelcomeBackDialog::Bind(Binder& binder)
{
    FancyConfirmDialog::Bind(binder);
    BIND_PARTS(binder, watchAdBtnPoints, payWithGoldBtnPoints);
}

void FancyConfirmWelcomeBackDialog::Populate(const OptionsWithButtonDescription& parameterOptions,
                                             NarratorState newState)
{
    FancyConfirmDialog::Populate(parameterOptions, newState);
    // Has to be stored before ShowGoldInReach, which asks the hasEnoughGold function kept in it.
    descriptionsOptions = parameterOptions;
    watchAdBtnPoints.SetText(parameterOptions.watchAdPointsAmount);
    payWithGoldBtnPoints.SetText(parameterOptions.buyWithGoldPointsAmount);
    // The button stays pressable even when gold is short, since that tap is what opens the way to
    // the shop.
    EnableGoldButton();
    ShowGoldInReach();
    // The Gold offer stands where the question that follows it puts its price, and not its Cancel.
    cancelButton->SetAsLastSibling();
}

void FancyConfirmWelcomeBackDialog::Update()
{
    ShowGoldInReach();
}

// Out of reach, the Gold button looks so before its tap offers the shop.
void FancyConfirmWelcomeBackDialog::ShowGoldInReach()
{
    cancelButton.Set("dimmed", !HasEnoughGold());
}

bool FancyConfirmWelcomeBackDialog::HasEnoughGold() const
{
    // An offer without this function counts as out of reach, so its cancel button leads to the
    // shop.
    return descriptionsOptions.hasEnoughGold && descriptionsOptions.hasEnoughGold();
}

void FancyConfirmWelcomeBackDialog::OnCancelButtonClick()
{
    // Asked again at the tap and not read from the dimmed look, which dates from the last frame.
    if (HasEnoughGold())
        ConfirmDialog::OnCancelButtonClick();
    else
        DisplayShopOption();
}

void FancyConfirmWelcomeBackDialog::DisplayShopOption()
{
    // Copied to a local so that the callbacks below carry it themselves and do not reach back into
    // this dialog, which is closed before they run.
    const Callback<bool> detour = descriptionsOptions.shopDetourCallback;
    if (!detour)
    {
        // With no detour the offer ends here as if its close button had been pressed, and turning
        // back from the shop question does not revive it.
        ConfirmDialog::OnCloseButtonClick();
        shopDialog = DialogHelper::DisplayFancyConfirm({.messageText = Localize(CONFIRMATIONDIALOG_TEXT),
                                                        .acceptButtonText = Localize(CONFIRMATIONDIALOG_ACCEPT),
                                                        .acceptButtonCallback = &GoToShop,
                                                        .cancelButtonText = Localize(CONFIRMATIONDIALOG_CANCEL),
                                                        .forceClose = true});
        return;
    }
    Close();
    // Cancel and X both mean turning back, so whoever set the detour hears false for either, and
    // true only on accepting.
    const auto turnBack = Callback<>::Unowned([detour] { detour(false); });
    shopDialog = DialogHelper::DisplayFancyConfirm({.messageText = Localize(CONFIRMATIONDIALOG_TEXT),
                                                    .acceptButtonText = Localize(CONFIRMATIONDIALOG_ACCEPT),
                                                    .acceptButtonCallback = Callback<>::Unowned(
                                                        [detour]
                                                        {
                                                            GoToShop();
                                                            detour(true);
                                                        }),
                                                    .cancelButtonText = Localize(CONFIRMATIONDIALOG_CANCEL),
                                                    .cancelButtonCallback = turnBack,
                                                    .closeButtonCallback = turnBack,
                                                    .forceClose = true});
}

// Static, so it can serve as a callback without holding on to any dialog. It does nothing when the
// tagged object has no pager.
void FancyConfirmWelcomeBackDialog::GoToShop()
{
    if (auto* pager = Widget(Scene::FindByTag("MainNavScroll")).GetComponent<UIScrollRectSnap>())
        pager->ShowIndex(MainPage::SHOP, UIManager::IsMobile());
}
}
