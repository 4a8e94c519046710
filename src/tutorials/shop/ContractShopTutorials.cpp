/*
 * Runs two lessons as state machines: one leads the player to the contract shop's row, the other
 * speaks in that shop's dialog, grants a reward and has one item bought. Events, speech callbacks
 * and a polled Refresh call SetState, which stores the state and runs its entry; an entry may call
 * SetState again when its target is missing. GuideToContractShop undoes its locks in CleanUp and
 * through ShopGuide, BuyWithContractsTutorial in UnlockDialog, which each change of state calls
 * first.
 */
#include "tutorials/shop/ContractShopTutorials.h"

#include "progression/contracts/ContractsManager.h"
#include "session/user/UserManager.h"
#include "shop/catalogue/ShopConfig.h"
#include "shop/catalogue/ShopManager.h"
#include "shop/contractshop/ContractGroupPurchaseDialog.h"
#include "shop/contractshop/ContractGroupPurchaseGridItem.h"
#include "shop/views/ShopDialog.h"
#include "shop/views/ShopTimedGridItems.h"
#include "tutorials/TutorialScreen.h"
#include "tutorials/TutorialsConfig.h"
#include "ui/dialogs/DialogManager.h"

namespace landslide
{
namespace
{
// Null when it cannot be tapped, as while another tutorial holds the shop.
ShopGridItem* FindContractShopRow()
{
    // Where several items have this purchase type, the last in the list is the one pointed at; an
    // empty list counts as no row.
    const auto entries = ShopManager::instance().GetShopItemConfigsByPurchaseType(ShopItemPurchaseType::ContractGroup);
    ShopGridItem* row = entries.empty() ? nullptr : ShopGuide::FindRow(entries.back()->name);
    if (row && row->BuyButton().IsInteractable())
        return row;
    Log::Warning("Unable to point to Contract shop. Null reference to contract shop grid item");
    return nullptr;
}

ContractGroupPurchaseGridItem* FindAffordableRow(const ContractGroupPurchaseDialog& dialog, std::string_view itemName)
{
    for (const auto& row : dialog.gridItems)
        if (row && row->GetName() == itemName && row->CanPurchase())
            return row.get();
    return nullptr;
}
}

void GuideToContractShop::Begin()
{
    ContractsManager::Events::OnClaimContractWithTutorialActive.Add(this,
                                                                    [this]
                                                                    {
                                                                        // Claims made once the lesson is under way are
                                                                        // ignored, so a second one cannot set it back to the
                                                                        // speech.
                                                                        if (m_currentState == State::WaitForExecution)
                                                                            SetState(State::ShowDialog);
                                                                    });
}

// The claim is made in the contracts' window, and the player may have more to claim there: she waits until it is closed.
void GuideToContractShop::Refresh()
{
    // m_spoken keeps later refreshes in the same state from speaking again. Further down, a lost
    // row leads back to ShowPathToShop, whose Release clears the loss; if the player is still on
    // the shop page, the next refresh highlights the new row.
    if (m_currentState == State::ShowDialog && !m_spoken && !DialogManager::instance().HasActiveDialog())
        Speak();
    else if (m_currentState == State::ShowPathToShop && TutorialScreen::IsOnPage(MainPage::SHOP))
        SetState(State::HighlightContractShop);
    else if (m_guide.HasLostRow())
        SetState(State::ShowPathToShop);
}

void GuideToContractShop::SetState(State newState)
{
    switch (m_currentState = newState)
    {
    case State::WaitForExecution:
    case State::ShowDialog:
        return;
    case State::ShowPathToShop:
        return ShowPathToShop();
    case State::HighlightContractShop:
        return HighlightContractShop();
    case State::EndTutorial:
        return OnFinished(true);
    }
}

void GuideToContractShop::Speak()
{
    m_spoken = true;
    GiveAgainIfCutShort(
        SpeakSteps("guide_to_contract_shop_tutorial_step", true, {this, [this] { SetState(State::ShowPathToShop); }}));
}

void GuideToContractShop::ShowPathToShop()
{
    m_guide.Release();
    if (!FindContractShopRow())
        return SetState(State::EndTutorial);
    // Tells CleanUp that this lesson has locked the tabs; if it ends before this point, CleanUp
    // does not call AllowAllTabs.
    m_tabsLocked = true;
    TutorialScreen::AllowOnlyTab(MainPage::SHOP);
    m_pointer.PointAtTab(MainPage::SHOP);
}

void GuideToContractShop::HighlightContractShop()
{
    m_pointer.Remove();
    // The row is looked up again, as the page may have been rebuilt since ShowPathToShop found it.
    // A row found also means that ShopDialog::instance is set, which the loop below relies on.
    ShopGridItem* entry = FindContractShopRow();
    if (!entry)
        return SetState(State::EndTutorial);
    for (const auto& row : ShopDialog::instance->GetShopGridItems())
        if (dynamic_cast<ShopStackeableAndTimedGridItem*>(row.get()))
            row->DisableItem();
    entry->OnClickCallback = {this, [this] { SetState(State::EndTutorial); }};
    StartTask(m_guide.Focus(*entry));
}

void GuideToContractShop::CleanUp()
{
    m_pointer.Remove();
    m_guide.Release();
    if (m_tabsLocked)
        TutorialScreen::AllowAllTabs();
}

void BuyWithContractsTutorial::Begin()
{
    ContractGroupPurchaseDialog::Events::OnDialogPopulated.Add(this, &BuyWithContractsTutorial::OnDialogPopulated);
    ContractGroupPurchaseGridItem::onContractItemBought.Add(this, &BuyWithContractsTutorial::OnItemBought);
}

// Something else may close the dialog; the lesson then goes on when it is next opened.
void BuyWithContractsTutorial::Refresh()
{
    if (m_currentState == State::ForceBuy && !m_dialog)
        SetState(State::WaitForExecution);
}

void BuyWithContractsTutorial::OnDialogPopulated()
{
    if (m_currentState != State::WaitForExecution)
        return;
    // The flag is tested first. When the reward was already granted but the item not bought, as
    // after the dialog was closed early, the lesson goes straight to ForceBuy without a second
    // speech or grant.
    if (UserManager::instance().GetFlag(REWARD_RECEIVED_FLAG, GameMode::Default))
        SetState(State::ForceBuy);
    else if (TutorialManager::instance().IsTutorialFinished(TutorialName::GUIDE_CONTRACT_SHOP))
        SetState(State::ShowDialog);
}

void BuyWithContractsTutorial::OnItemBought(const std::string& itemName)
{
    if (m_currentState == State::ForceBuy && itemName == ITEM)
        SetState(State::EndTutorial);
}

void BuyWithContractsTutorial::SetState(State newState)
{
    UnlockDialog();
    switch (m_currentState = newState)
    {
    case State::WaitForExecution:
        return;
    case State::ShowDialog:
        GiveAgainIfCutShort(
            SpeakSteps("buy_with_contracts_tutorial_step", true, {this, [this] { SetState(State::GrantPoints); }}));
        return;
    case State::GrantPoints:
        return SetState(TryGrant() ? State::ForceBuy : State::EndTutorial);
    case State::ForceBuy:
        return ForceBuy();
    case State::EndTutorial:
        return OnFinished(true);
    }
}

bool BuyWithContractsTutorial::TryGrant() const
{
    if (config->rewards.empty())
    {
        Log::Warning("Unable to grant tutorial reward. The amount of rewards its equal or less than zero");
        Log::Info("Fail trying to grant resource for tutorial. Ending this tutorial");
        return false;
    }
    // Flag and game mode are the pair that OnDialogPopulated reads. The panel is refreshed after
    // the grant, so that an open dialog can show the new balance.
    GrantFirstReward(REWARD_RECEIVED_FLAG, GameMode::Default);
    if (ContractGroupPurchaseDialog::instance)
        ContractGroupPurchaseDialog::instance->RefreshTopPanel();
    return true;
}

void BuyWithContractsTutorial::ForceBuy()
{
    const Ref<ContractGroupPurchaseDialog> dialog = ContractGroupPurchaseDialog::instance;
    // Without a dialog m_dialog stays null, so the next Refresh goes back to WaitForExecution and
    // the lesson resumes when the dialog is next populated.
    if (!dialog)
        return Log::Warning("Unable to lock items for tutorial. Null dialog reference");
    const ContractGroupPurchaseGridItem* wanted = FindAffordableRow(*dialog, ITEM);
    if (!wanted)
        return SetState(State::EndTutorial);
    // Set only once an affordable row is found, and before the locks, because UnlockDialog undoes
    // no lock while m_dialog is null.
    m_dialog = dialog;
    dialog->SetCloseButtonInteractable(false);
    m_forceCloseOriginalValue = std::exchange(dialog->forceClose, true);
    for (const auto& row : dialog->gridItems)
        if (row && row.get() != wanted)
            row->EnableShopItem(false);
    m_pointer.PointAt(wanted->GetBuyButton());
}

void BuyWithContractsTutorial::UnlockDialog()
{
    m_pointer.Remove();
    // Emptying m_dialog makes a second call stop after the pointer, so m_forceCloseOriginalValue
    // is written back once per lock and not over a later value.
    const Ref<ContractGroupPurchaseDialog> dialog = std::exchange(m_dialog, {});
    if (!dialog)
        return;
    dialog->forceClose = m_forceCloseOriginalValue;
    dialog->SetCloseButtonInteractable(true);
    for (const auto& row : dialog->gridItems)
        if (row)
            row->EnableShopItem(true);
}
}
