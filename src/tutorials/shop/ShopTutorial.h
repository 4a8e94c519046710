/*
 * Declares the shop lesson and the steps through which Refresh moves it: ProcessEnterStates enters
 * a step, and ProcessExitStates or a purchase leaves it.
 */
#pragma once

#include "tutorials/ScriptedTutorial.h"
#include "tutorials/shop/ShopGuide.h"

namespace landslide
{
// From a set level on: leads to the shop, hands over some gold and has it spent on the income spell.
class ShopTutorial : public ScriptedTutorial
{
public:
    enum class ShopTutorialStep
    {
        None,
        WaitForCandidateLevel,
        OpenShop,
        SelectAndBuyOffer,
        EndTutorial,
    };

    static constexpr int DEFAULT_LEVEL_REQUIRED = 1;
    static constexpr const char* OFFER = "SpellAllInvestmentBonusX1";
    static constexpr const char* GOLD_RECEIVED_FLAG = "ftue_shop_GoldReceived";

    bool candidateLevelReached() const;
    void TrySetCurrentStep(ShopTutorialStep value);

private:
    using enum ShopTutorialStep;

    void Begin() override;
    void Refresh() override;
    void CleanUp() override;

    void ProcessEnterStates();
    void ProcessExitStates(bool forceExit);
    void WaitForLevelExit();
    void OpenShopEnter();
    void OpenShopExit();
    void SelectOfferEnter();
    void OnPurchaseComplete(ShopGridItem& item);

    // The step last entered; while it differs from m_currStep, an entry is due. Both begin at
    // None, so nothing is entered until Begin has set a step.
    ShopTutorialStep m_prevStep = None;
    ShopTutorialStep m_currStep = None;
    int m_levelRequired = DEFAULT_LEVEL_REQUIRED;
    // The speech about the offer, kept so that CleanUp can close it if it is still open.
    Ref<AnnouncementDialog> m_dialog;
    TutorialPointer m_shopMenuPointer{TutorialManager::POINTER_TOP_LEFT};
    ShopGuide m_guide;
};
}
