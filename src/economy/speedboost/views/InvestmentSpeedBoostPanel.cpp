/*
 * Draws a panel that offers either the speed boost or a starter pack, with one button that serves
 * whichever is shown. Update chooses the side again each time and, for the boost, refreshes label,
 * bar and animation. Text, progress and the effect of a click on the boost side follow from the
 * manager's state, which is read afresh on each use. Update does nothing until Populate or
 * CoSIsActiveInTutorial has made a first choice.
 */
#include "economy/speedboost/views/InvestmentSpeedBoostPanel.h"

#include "core/localization/LocalizationManager.h"
#include "core/time/TimeUtil.h"
#include "economy/speedboost/InvestmentSpeedBoostManager.h"
#include "engine/scene/Binder.h"
#include "shop/sales/GameSalesManager.h"
#include "shop/sales/views/GameSalesDialog.h"
#include "tutorials/TutorialManager.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/shell/DialogGrid.h"

namespace landslide
{
namespace
{
using enum InvestmentSpeedBoostState;

InvestmentSpeedBoostManager& Boost()
{
    return InvestmentSpeedBoostManager::instance();
}

bool IsStarterPackOnSale()
{
    const auto* chain = GameSalesManager::instance().activeSaleChain;
    // Each test for emptiness guards the front() that follows it, so their order matters.
    return chain && chain->type == "regular" && !chain->sales.empty() && !chain->sales.front().saleItems.empty() &&
           GameSalesManager::instance().GetActiveIAPBundle(chain->sales.front().saleItems.front());
}

void OpenStarterPack()
{
    // The grid may be absent, and the sale may have ended since the button was drawn, so both are
    // checked at the click.
    if (DialogGrid::instance)
        DialogGrid::instance->ShowIndex(MainPage::CANDIDATE, true);
    if (const auto* chain = GameSalesManager::instance().activeSaleChain)
        DialogManager::Open<GameSalesDialog>(*chain, "FeatureButton");
}

void RunBoost()
{
    // The remaining states all reach ApplyInteractBonus, which does nothing unless the boost is
    // Active.
    if (Boost().state == ShowTutorial)
        TutorialManager::instance().TryTriggerTutorial(InvestmentSpeedBoostManager::TUTORIAL);
    else if (Boost().state == Waiting)
        Boost().ActivateBoost();
    else
        Boost().ApplyInteractBonus();
}

std::string RunText()
{
    switch (Boost().state)
    {
    case ShowTutorial:
        return "?";
    case Waiting:
        return Localize("investment_speed_boost_run", {{"speed", fmt::format("{}", Boost().speedMultiplier)}});
    case Active:
        return Localize("investment_speed_boost_add",
                        {{"duration", std::to_string(Boost().config->interactBoostDuration)}});
    case CoolingDown:
        return Localize("investment_speed_boost_wait",
                        {{"duration", TimeUtil::FormatTime(Boost().GetCooldownTimeLeft(), 2)}});
    default:
        return "";
    }
}

std::string ProgressText(const ProgressBarBehaviour&)
{
    // The count can slip below 0 before the clock ends the boost, hence the floor.
    if (Boost().state == Active)
        return TimeUtil::FormatClockRemaining(std::max(0, Saturate(Boost().boostTimeLeft)));
    if (Boost().state == Waiting)
        return Localize("investment_speed_boost_ready");
    return Boost().state == CoolingDown ? Localize("investment_speed_boost_cooling_down") : "";
}
}

void InvestmentSpeedBoostPanel::Bind(Binder& binder)
{
    BIND_PARTS(binder, marketingObject, starterPackObject, progressBar, progressBarAnimator, runButton, runLabel,
               m_iconAnimator);
    BIND_HANDLERS(binder, &InvestmentSpeedBoostPanel::OnRunClick);
}

void InvestmentSpeedBoostPanel::Populate()
{
    // Once the first choice is made, Update takes over and further calls do nothing.
    if (!populated)
        CheckForPanelToShow();
}

bool InvestmentSpeedBoostPanel::CoSIsActiveInTutorial()
{
    // Chooses anew before answering, as the question may come ahead of the next Update.
    CheckForPanelToShow();
    return panelToShow == InvesmentPanel::CHIEF_STAFF && Boost().state == ShowTutorial;
}

void InvestmentSpeedBoostPanel::Update()
{
    if (!populated)
        return;
    CheckForPanelToShow();
    if (panelToShow == InvesmentPanel::CHIEF_STAFF)
        RefreshBoost();
}

void InvestmentSpeedBoostPanel::CheckForPanelToShow()
{
    // A boost that can be started or tapped goes before the sale. In the other states the starter
    // pack takes the panel if it is on sale, but never during an event.
    const bool hasBoostToRun = Boost().state == Waiting || Boost().state == Active;
    const bool advertise = !hasBoostToRun && !GameManager::InEvent() && IsStarterPackOnSale();
    const InvesmentPanel chosen = advertise ? InvesmentPanel::STARTER_PACK : InvesmentPanel::CHIEF_STAFF;
    // The objects are switched only when the choice changes. std::exchange has stored the new
    // choice by then, which ShowChosenPanel relies on.
    if (std::exchange(panelToShow, chosen) != chosen)
        ShowChosenPanel();
    populated = true;
}

void InvestmentSpeedBoostPanel::ShowChosenPanel()
{
    const bool starterPack = panelToShow == InvesmentPanel::STARTER_PACK;
    marketingObject.SetActive(!starterPack);
    starterPackObject.SetActive(starterPack);
    // The boost side needs no more here, because RefreshBoost sets its label, button and bar on
    // each Update.
    if (!starterPack)
        return;
    runLabel.SetText(Localize("investment_speed_boost_getStarterPack"));
    // RefreshBoost disables the button during a cooldown and does not run while the pack is shown,
    // so the button has to be enabled here.
    runButton.SetInteractable(true);
    if (progressBar)
        progressBar->view().SetActive(false);
}

void InvestmentSpeedBoostPanel::RefreshBoost()
{
    if (progressBar)
        RefreshProgressBar();
    progressBarAnimator.SetBool(ANIMATOR_PARAM_INVESTMENT_SPEED_BOOST_ACTIVATED, Boost().state == Active);
    runButton.SetInteractable(Boost().state != CoolingDown);
    runLabel.SetText(RunText());
    // Triggered only while the animator names no current state, or each Update would set it again.
    if (Boost().state == Active && m_iconAnimator.currentState().empty())
        m_iconAnimator.SetTrigger("Fidget");
}

void InvestmentSpeedBoostPanel::RefreshProgressBar()
{
    const InvestmentSpeedBoostState state = Boost().state;
    progressBar->view().SetActive(state != ShowTutorial);
    progressBar->textFormatter = ProgressText;
    // In a boost with 30 of at most 120 seconds left, the bar is a quarter full. Otherwise it runs
    // from 0 to 1: full when Waiting, empty in the other states.
    progressBar->SetMaxValue(state == Active ? Boost().GetMaxDuration() : 1);
    progressBar->SetCurrentValue(state == Active ? Boost().boostTimeLeft : state == Waiting ? 1 : 0);
}

void InvestmentSpeedBoostPanel::OnRunClick()
{
    // The starter pack opens without asking the manager, while the boost must be enabled and
    // unlocked as well as shown.
    if (panelToShow == InvesmentPanel::STARTER_PACK)
        OpenStarterPack();
    else if (panelToShow == InvesmentPanel::CHIEF_STAFF && Boost().IsEnabledAndUnlocked())
        RunBoost();
}
}
