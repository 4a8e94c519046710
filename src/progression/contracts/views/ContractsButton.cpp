/*
 * Shows the way into the contracts dialog according to the highest level of the player's career,
 * and decides when its red dot appears. Refresh picks the state from the manager's config, a click
 * acts on that state, and the dot reads it from the button on the same object.
 */
#include "progression/contracts/views/ContractsButton.h"

#include "engine/scene/Binder.h"
#include "politics/candidate/CandidateManager.h"
#include "progression/contracts/ContractsManager.h"
#include "progression/contracts/views/ContractsDialog.h"
#include "session/analytics/AnalyticsHelper.h"
#include "ui/dialogs/DialogHelper.h"
#include "ui/dialogs/DialogManager.h"

namespace landslide
{
void ContractsButton::Bind(Binder& binder)
{
    BehaviouralStatesButton::Bind(binder);
    BIND_PARTS(binder, lockedSprite);
}

void ContractsButton::Awake()
{
    BehaviouralStatesButton::Awake();
    Hide();
}

void ContractsButton::Refresh()
{
    // Until the manager is ready the state is left alone, so the button stays hidden as Awake set
    // it.
    if (ContractsManager::instance().initialized)
        ChooseState();
    lockedSprite.SetActive(currentState == STATES::LOCKED);
    ProcessCurrentState();
}

void ContractsButton::ChooseState()
{
    const auto& config = ContractsManager::instance().config;
    const int level = CandidateManager::GetLifetimeMaxCandidateLevel(GameMode::Default);
    // With a show level of 5 and an unlock level of 8, level 4 hides the button, 5 to 7 lock it
    // and 8 opens it. A missing config hides it too.
    if (!config || level < config->contractsShowLevel)
        Hide();
    else if (level < config->contractsUnlockLevel)
        Lock();
    else
        Unlock();
}

void ContractsButton::OnClick()
{
    if (!ContractsManager::instance().initialized)
        return;
    if (currentState == STATES::LOCKED)
        ShowUncleSamLockedDialog();
    else if (currentState == STATES::UNLOCKED && DialogManager::Open<ContractsDialog>(ContractType::DAILY))
        AnalyticsHelper::TrackNavActionEvent("main_menu", "main_menu", "daily", "open");
}

void ContractsButton::ShowUncleSamLockedDialog()
{
    const std::string level = std::to_string(ContractsManager::instance().config->contractsUnlockLevel);
    DialogHelper::DisplayFancyAlert(NarratorState::idle, LocalizationManager::instance().GetPrefixedText(
                                                             "ContractsLocked", "AlertMessage_", {{"level", level}}));
}

bool ContractsNotificationDot::ShouldShowRedDot()
{
    const ContractsManager& contracts = ContractsManager::instance();
    const auto* button = object().GetComponent<ContractsButton>();
    // A hidden or locked button gets no dot, even if a reset has set ShowNotification.
    if (!contracts.initialized || !button || button->currentState != ContractsButton::STATES::UNLOCKED)
        return false;
    return contracts.ShowNotification || contracts.HasUnclaimedContracts();
}
}
