/*
 * Declares the free box lesson, whose steps run from Waiting through Starts and ShopEnter to
 * Finished, or from Waiting straight to Finished when the box cannot be claimed.
 */
#pragma once

#include "tutorials/ScriptedTutorial.h"
#include "tutorials/shop/ShopGuide.h"

namespace landslide
{
class FreeShopPullDialog;

// Unlocks the shop's free box, and stays with the player until it has been opened.
class FreeDailyTutorial : public ScriptedTutorial
{
public:
    enum class TutorialStep
    {
        Waiting,
        Starts,
        ShopEnter,
        Finished,
    };

    static constexpr const char* FREE_ITEM = "IAPBundle_FreeDailyGacha";

    void TakeNextStep(TutorialStep nextStep);

    TutorialStep currentStep = TutorialStep::Waiting;

private:
    void Refresh() override;
    void CleanUp() override;

    void Announce();
    void EnterShop();
    void ExitShop();
    void OnDialogAppears(FreeShopPullDialog& dialog);
    void Finish() { TakeNextStep(TutorialStep::Finished); }
    bool IsNothingLeftToReveal() const;

    ShopGuide m_guide;
    TutorialPointer m_claimDialogPointer;
    // Set when the dialog appears, so that ExitShop can give back its close button and
    // IsNothingLeftToReveal can tell it from a reveal.
    Ref<FreeShopPullDialog> m_freePullDialog;
};
}
