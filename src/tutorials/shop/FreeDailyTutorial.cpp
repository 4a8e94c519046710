/*
 * Takes the player through opening the shop's free box. Refresh starts the lesson when its
 * prerequisites hold and later watches for its end, while TakeNextStep changes the step and calls
 * ExitShop whenever ShopEnter is left. In between, callbacks from the announcement, the claim
 * dialog and the end of the reveal drive it. ExitShop has to undo what EnterShop and
 * OnDialogAppears set up: handlers, tab lock, guide, pointer and close button.
 */
#include "tutorials/shop/FreeDailyTutorial.h"

#include "core/time/TimeUtil.h"
#include "rules/prerequisites/PrerequisiteHelper.h"
#include "session/user/UserManager.h"
#include "shop/catalogue/ShopConfig.h"
#include "shop/catalogue/ShopManager.h"
#include "shop/surprises/views/FreeShopPullDialog.h"
#include "shop/surprises/views/SurpriseBoxesRevealDialog.h"
#include "shop/views/ShopFreeDailyItem.h"
#include "tutorials/TutorialScreen.h"
#include "tutorials/TutorialsConfig.h"
#include "ui/dialogs/DialogManager.h"

namespace landslide
{
namespace
{
// Not so for a player who quit during the reveal.
bool CanClaim()
{
    const ShopItemConfig* box = ShopManager::instance().GetShopItemConfig(FreeDailyTutorial::FREE_ITEM);
    // A remaining time of 0 is ready and one of 1 is not; an unknown box cannot be claimed.
    return box && box->GetRemainingCooldownTime() < 1;
}
}

void FreeDailyTutorial::Refresh()
{
    if (currentStep == TutorialStep::Waiting && PrerequisiteHelper::CheckPrerequisites(config->triggerPrereqs))
    {
        // Set even when the box cannot be claimed and the lesson finishes at once.
        UserManager::instance().SetFlag(ShopFreeDailyItem::FIRST_PULL_FLAG, true);
        TakeNextStep(CanClaim() ? TutorialStep::Starts : TutorialStep::Finished);
    }
    else if (currentStep == TutorialStep::ShopEnter && IsNothingLeftToReveal())
        Finish();
    else if (m_guide.HasLostRow())
        TakeNextStep(TutorialStep::ShopEnter);
}

// The claim may have failed to open a reveal.
bool FreeDailyTutorial::IsNothingLeftToReveal() const
{
    // After a claim that opened no reveal, there is no active dialog or it is the free pull dialog
    // itself, and the lesson ends. With a reveal on top, shown differs and the lesson waits for
    // onRevealSequenceFinished.
    const BaseDialog* shown = DialogManager::instance().TryGetActiveDialog();
    return !CanClaim() && (!shown || shown == m_freePullDialog.get());
}

void FreeDailyTutorial::TakeNextStep(TutorialStep nextStep)
{
    // A lost row leads from ShopEnter to ShopEnter: ExitShop first removes the handlers, then
    // EnterShop adds them again, so they are not registered twice.
    if (std::exchange(currentStep, nextStep) == TutorialStep::ShopEnter)
        ExitShop();
    if (nextStep == TutorialStep::Starts)
        Announce();
    else if (nextStep == TutorialStep::ShopEnter)
        EnterShop();
    else if (nextStep == TutorialStep::Finished)
        OnFinished(true);
}

void FreeDailyTutorial::CleanUp()
{
    // A lesson that finished by itself has already been through ExitShop in TakeNextStep; this is
    // for one stopped inside the shop.
    if (currentStep == TutorialStep::ShopEnter)
        ExitShop();
}

void FreeDailyTutorial::Announce()
{
    if (HasNarratorStates())
        GiveAgainIfCutShort(Say(config->uncleSamStates.front(), "free_daily_tutorial_start_announcement",
                                {this, [this] { TakeNextStep(TutorialStep::ShopEnter); }}));
}

void FreeDailyTutorial::EnterShop()
{
    ShopGridItem* freeItem = ShopGuide::FindRow(FREE_ITEM);
    if (!freeItem)
        return Finish();
    DialogGrid::instance->ShowIndex(MainPage::SHOP, true);
    TutorialScreen::AllowOnlyTab(MainPage::SHOP);
    StartTask(m_guide.Focus(*freeItem));
    ShopFreeDailyItem::Events::onDialogAppears.Add(this, &FreeDailyTutorial::OnDialogAppears);
    SurpriseBoxesRevealDialog::Events::onRevealSequenceFinished.Add(this, &FreeDailyTutorial::Finish);
}

void FreeDailyTutorial::OnDialogAppears(FreeShopPullDialog& dialog)
{
    m_freePullDialog = &dialog;
    const ShopItemConfig* box = ShopManager::instance().GetShopItemConfig(FREE_ITEM);
    Say(config->uncleSamStates.front(), "free_daily_tutorial_reward_claimed_announcement", {},
        {{"cooldown", TimeUtil::FormatTime(box ? box->cooldownDuration : 0, 2)}});
    dialog.SetCloseButtonActive(false);
    m_claimDialogPointer.PointAt(dialog.claimButton);
}

void FreeDailyTutorial::ExitShop()
{
    if (m_freePullDialog)
        m_freePullDialog->SetCloseButtonActive(true);
    m_claimDialogPointer.Remove();
    m_guide.Release();
    TutorialScreen::AllowAllTabs();
    ShopFreeDailyItem::Events::onDialogAppears.RemoveAll(this);
    SurpriseBoxesRevealDialog::Events::onRevealSequenceFinished.RemoveAll(this);
}
}
