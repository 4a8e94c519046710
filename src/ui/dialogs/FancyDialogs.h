#pragma once

#include "tutorials/narrator/NarratorPanel.h"
#include "ui/dialogs/ConfirmDialog.h"

// The alerts and confirmations that the narrator speaks.

namespace landslide
{
class FancyAlertDialog : public BaseDialog
{
public:
    // The narrator of this dialog always loops and returns to idle.
    void Populate(NarratorState newState, std::string_view message, Callback<> onClose = {}, bool loop = true,
                  bool attachIdle = true, Callback<> onTouchedOutsideCallback = {});
    void UpdateContainerScale(float scale) { messageContainer.SetScale(scale); }
    void OnCloseButtonClick() override;
    // Its close button is its OK.
    Button DefaultButton() const override { return closeButton; }

    Ref<NarratorPanel> uncleSam;
    Widget messageContainer;
    Label alertMessage;
    NarratorState state = NarratorState::idle;

protected:
    void Bind(Binder& binder) override;
    void OnEnable() override;

private:
    Callback<> m_onClose;
};

class FancyConfirmDialog : public ConfirmDialog
{
public:
    void Populate(const Options& newOptions, NarratorState newState = NarratorState::idle, std::string_view side = "");
    void UpdateContainerScale(float scale) { messageContainer.SetScale(scale); }

    Ref<NarratorPanel> uncleSam;
    Widget messageContainer;
    std::string narratorSide;
    NarratorState state = NarratorState::idle;
    Button closeXButton;

protected:
    void Bind(Binder& binder) override;
    void OnEnable() override;
    void Start() override;
};

// Offers a rewarded ad, and shows how long the stacked bonus still runs.
class FancyConfirmAdDialog : public FancyConfirmDialog
{
public:
    void Populate(const Options& newOptions, NarratorState newState, bool showContinueButton);
    void RefreshTimerText();
    void OnContinueButtonClick() { ConfirmDialog::OnCloseButtonClick(); }

    Label timerText;
    Button continueButton;
    Label iconBadge;

private:
    void Bind(Binder& binder) override;
    void Update() override;

    bool m_initialized = false;
};

// Accepting watches an ad; cancelling pays with gold, or offers the shop to a player who has too little.
class FancyConfirmWelcomeBackDialog : public FancyConfirmDialog
{
public:
    static constexpr std::string_view CONFIRMATIONDIALOG_TEXT = "go_to_shop_dialog";
    static constexpr std::string_view CONFIRMATIONDIALOG_ACCEPT = "go_to_shop_dialog_accept";
    static constexpr std::string_view CONFIRMATIONDIALOG_CANCEL = "go_to_shop_dialog_cancel";

    struct OptionsWithButtonDescription : Options
    {
        std::string watchAdPointsAmount = {};
        std::string buyWithGoldPointsAmount = {};
        bool isInitialized = false;
        // Asked at every frame and at the tap: Gold may arrive or go while the offer stands.
        std::function<bool()> hasEnoughGold = {};
        // When set, the way to the shop leaves the offer standing: the dialog closes without its close callback, and
        // this is told whether the player went to the shop (true) or turned back.
        Callback<bool> shopDetourCallback = {};
    };

    void Populate(const OptionsWithButtonDescription& parameterOptions, NarratorState newState);
    void EnableGoldButton() { cancelButton.SetInteractable(true); }
    void DisableGoldButton() { cancelButton.SetInteractable(false); }
    void OnCancelButtonClick() override;
    bool HasEnoughGold() const;
    void DisplayShopOption();
    static void GoToShop();

    OptionsWithButtonDescription descriptionsOptions;
    Label watchAdBtnPoints;
    Label payWithGoldBtnPoints;
    Ref<FancyConfirmDialog> shopDialog;

private:
    void Bind(Binder& binder) override;
    void Update() override;
    void ShowGoldInReach();
};
}
