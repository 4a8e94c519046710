#pragma once

#include "ui/widgets/ProgressBarBehaviour.h"

namespace landslide
{
// The strip on the investments screen that runs the speed boost. While there is no boost to run, a starter pack that
// is on sale takes its place.
class InvestmentSpeedBoostPanel : public Component
{
public:
    enum class InvesmentPanel
    {
        CHIEF_STAFF,
        STARTER_PACK,
        NONE,
    };

    static constexpr const char* ANIMATOR_PARAM_INVESTMENT_SPEED_BOOST_ACTIVATED = "InvestmentSpeedBoostActivated";

    void Populate();
    // Whether all that the panel has to offer is the boost's tutorial.
    bool CoSIsActiveInTutorial();
    void OnRunClick();

    Widget marketingObject;
    Widget starterPackObject;
    Ref<ProgressBarBehaviour> progressBar;
    Animator progressBarAnimator;
    Button runButton;
    Label runLabel;
    InvesmentPanel panelToShow = InvesmentPanel::NONE;
    bool populated = false;

private:
    void Bind(Binder& binder) override;
    void Update() override;

    void CheckForPanelToShow();
    void ShowChosenPanel();
    void RefreshBoost();
    void RefreshProgressBar();

    Animator m_iconAnimator;
};
}
