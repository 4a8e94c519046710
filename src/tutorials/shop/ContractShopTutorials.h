#pragma once

#include "tutorials/ScriptedTutorial.h"
#include "tutorials/shop/ShopGuide.h"

namespace landslide
{
class ContractGroupPurchaseDialog;
class ContractGroupPurchaseGridItem;

// After the first claimed contract, leads to the row of the shop that takes its pay.
class GuideToContractShop : public ScriptedTutorial
{
public:
    enum class State
    {
        WaitForExecution,
        ShowDialog,
        ShowPathToShop,
        HighlightContractShop,
        EndTutorial,
    };

    State GetCurrentState() const { return m_currentState; }

private:
    void Begin() override;
    void Refresh() override;
    void CleanUp() override;

    void SetState(State newState);
    void Speak();
    void ShowPathToShop();
    void HighlightContractShop();

    State m_currentState = State::WaitForExecution;
    bool m_spoken = false;
    bool m_tabsLocked = false;
    TutorialPointer m_pointer{TutorialManager::POINTER_TOP_LEFT};
    ShopGuide m_guide;
};

// In that shop, pays for one time warp and has the player buy it.
class BuyWithContractsTutorial : public ScriptedTutorial
{
public:
    enum class State
    {
        WaitForExecution,
        ShowDialog,
        GrantPoints,
        ForceBuy,
        EndTutorial,
    };

    static constexpr const char* ITEM = "TimeWarp4Hours";
    static constexpr const char* REWARD_RECEIVED_FLAG = "ftue_contractRewardReceived";

    State GetCurrentState() const { return m_currentState; }

private:
    void Begin() override;
    void Refresh() override;
    void CleanUp() override { UnlockDialog(); }

    void SetState(State newState);
    void OnDialogPopulated();
    void OnItemBought(const std::string& itemName);
    bool TryGrant() const;
    void ForceBuy();
    void UnlockDialog();

    State m_currentState = State::WaitForExecution;
    // Only while it is locked.
    Ref<ContractGroupPurchaseDialog> m_dialog;
    bool m_forceCloseOriginalValue = false;
    TutorialPointer m_pointer;
};
}
