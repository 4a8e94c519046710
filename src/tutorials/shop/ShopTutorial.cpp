/*
 * Leads the player to the shop once the candidate's level is high enough, grants a reward there
 * and waits for the offer to be bought. Refresh runs the entry of a new step and then tests
 * whether the step can be left; an exit sets the next step, which is entered on the following
 * refresh. Granting and analytics hang on these exits and on OnPurchaseComplete, which also saves.
 * CleanUp forces the exit of a waiting or shop-opening step before it removes pointers and locks.
 */
#include "tutorials/shop/ShopTutorial.h"

#include "core/config/DictParserUtil.h"
#include "politics/candidate/CandidateManager.h"
#include "session/SessionManager.h"
#include "session/analytics/AnalyticsHelper.h"
#include "session/user/UserManager.h"
#include "shop/views/ShopGridItem.h"
#include "tutorials/TutorialScreen.h"
#include "tutorials/TutorialsConfig.h"
#include "tutorials/narrator/AnnouncementDialog.h"

namespace landslide
{
void ShopTutorial::Begin()
{
    // A value that cannot be parsed falls back to the default, as a missing field does. It must be
    // read before TrySetCurrentStep, which compares the candidate's level with it.
    if (config->extraInfo.contains("levelRequired"))
        m_levelRequired =
            DictParserUtil::ParseNumber(config->extraInfo, "levelRequired").value_or(DEFAULT_LEVEL_REQUIRED);
    else
        Log::Info("Shop tutorial need a field (levelRequired) in extraInfo. a default value ({}) is loaded",
                  DEFAULT_LEVEL_REQUIRED);
    TrySetCurrentStep(WaitForCandidateLevel);
}

bool ShopTutorial::candidateLevelReached() const
{
    return CandidateManager::instance().GetCandidateLevel() >= m_levelRequired;
}

void ShopTutorial::TrySetCurrentStep(ShopTutorialStep value)
{
    // With level 3 required, a candidate at 3 goes to OpenShop directly and one at 2 waits; other
    // steps are set as asked.
    m_currStep = value == WaitForCandidateLevel && candidateLevelReached() ? OpenShop : value;
}

void ShopTutorial::Refresh()
{
    if (GameManager::InEvent())
        return;
    if (m_guide.HasLostRow())
    {
        // Release clears the loss, and going back to OpenShop has the offer looked up afresh. A
        // player still on the shop page leaves OpenShop again within this same refresh.
        m_guide.Release();
        TrySetCurrentStep(OpenShop);
    }
    ProcessEnterStates();
    ProcessExitStates(false);
}

void ShopTutorial::ProcessEnterStates()
{
    if (std::exchange(m_prevStep, m_currStep) == m_currStep)
        return;
    if (m_currStep == OpenShop)
        OpenShopEnter();
    else if (m_currStep == SelectAndBuyOffer)
        SelectOfferEnter();
}

void ShopTutorial::ProcessExitStates(bool forceExit)
{
    if (m_currStep == WaitForCandidateLevel && (forceExit || candidateLevelReached()))
        WaitForLevelExit();
    else if (m_currStep == OpenShop && (forceExit || TutorialScreen::IsOnPage(MainPage::SHOP)))
        OpenShopExit();
}

void ShopTutorial::WaitForLevelExit()
{
    AnalyticsHelper::TrackTutorialEvent(config->name, "wait level", 1, false);
    TrySetCurrentStep(OpenShop);
}

void ShopTutorial::OpenShopEnter()
{
    TutorialScreen::ToggleDistractions(false);
    TutorialScreen::AllowOnlyTab(MainPage::SHOP);
    m_shopMenuPointer.PointAtTab(MainPage::SHOP);
}

void ShopTutorial::OpenShopExit()
{
    // The flag keeps the reward from being given again when a lost row brings the player through
    // here a second time.
    if (!config->rewards.empty() && !UserManager::instance().GetFlag(GOLD_RECEIVED_FLAG))
        GrantFirstReward(GOLD_RECEIVED_FLAG, GameMode::None);
    m_shopMenuPointer.Remove();
    AnalyticsHelper::TrackTutorialEvent(config->name, "open shop", 2, false);
    TrySetCurrentStep(SelectAndBuyOffer);
}

// A player who has spent the gift on something else is let go.
void ShopTutorial::SelectOfferEnter()
{
    ShopGridItem* offer = ShopGuide::FindRow(OFFER);
    if (!offer || !offer->CanPurchase() || !offer->BuyButton().IsInteractable())
        return OnFinished(false);
    m_dialog = GiveAgainIfCutShort(Say(NarratorState::idle, "ftue_shop_select_offer_0"));
    offer->purchaseCompleteCallbacks.Add(this, &ShopTutorial::OnPurchaseComplete);
    StartTask(m_guide.Focus(*offer));
}

void ShopTutorial::OnPurchaseComplete(ShopGridItem&)
{
    TrySetCurrentStep(EndTutorial);
    AnalyticsHelper::TrackTutorialEvent(config->name, "end shop tutorial", 3, true);
    OnFinished(false);
    SessionManager::instance().SaveUserImmediately();
    // Not kept in m_dialog, so CleanUp, which closes that one, leaves this speech open.
    Say(NarratorState::idle, "ftue_shop_end_tutorial_0");
}

void ShopTutorial::CleanUp()
{
    ProcessExitStates(true);
    m_shopMenuPointer.Remove();
    m_guide.Release();
    if (m_dialog && !m_dialog->IsClosed())
        m_dialog->Close();
    TutorialScreen::ToggleDistractions(true);
    TutorialScreen::AllowAllTabs();
}
}
