/*
 * Runs the panel in which the player picks a politician or candidate card, and fills the grid of
 * starting candidates. ActiveSelectPolicianPanel opens or closes the panel on request and hands
 * over to ShowPoliticianPanel, which refills the list if needed and switches the widgets;
 * RefreshSelectCandidate calls the latter directly while no run has started. Two flags carry state
 * between calls: m_panelListsPoliticians tells which kinds of card the list was filled for, and
 * m_selectPoliticiaPanelIsOpen holds the last request made through ActiveSelectPolicianPanel.
 */
#include "politics/candidate/views/CandidateDialog.h"

#include "core/localization/LocalizationManager.h"
#include "items/ItemManager.h"
#include "politics/candidate/CandidateManager.h"
#include "politics/candidate/CandidatesConfig.h"
#include "politics/candidate/views/SelectCandidateGridItem.h"
#include "politics/politicians/PoliticianEvents.h"
#include "politics/politicians/PoliticianManager.h"
#include "politics/politicians/views/PoliticianDialog.h"
#include "politics/politicians/views/SelectPoliticianGridItem.h"
#include "ui/UIUtil.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/shell/DialogGrid.h"
#include "ui/shell/UIManager.h"

namespace landslide
{
// The panel lies on this page, but the button that opens it stands beside every page.
void CandidateDialog::ActiveSelectPolicianPanel(bool open)
{
    if (!selectPoliticianContainer)
        return Log::Info("Null reference error");
    if (open && DialogGrid::instance)
        DialogGrid::instance->ShowDialog<CandidateDialog>(UIManager::IsMobile());
    // DisablePoliticianPanelVerticalLayout may have switched the layout group off, so it is
    // switched on again before the panel is shown.
    selectPoliticianVerticalLayoutGroup.SetEnabled(true);
    ShowPoliticianPanel(open);
    m_selectPoliticiaPanelIsOpen = open;
    verticalPanel.SetVerticalPosition(1);
}

// The politicians may have been unlocked since the panel was filled.
void CandidateDialog::ShowPoliticianPanel(bool open)
{
    // Compares the present state with the one at the last fill, so reopening the panel in an
    // unchanged state keeps the existing rows.
    if (open && m_panelListsPoliticians != PoliticianManager::instance().IsSystemActive())
        PopulateSelectPolitician();
    selectPoliticianContainer.SetActive(open);
    topBlocker.SetActive(!open);
    PoliticianEvents::OpenPoliticianSelectionPanel(open);
}

// A run cannot go on without a candidate.
void CandidateDialog::RefreshSelectCandidate()
{
    // A panel that is already showing is left alone, which also keeps the event in
    // ShowPoliticianPanel from being sent again.
    if (selectPoliticianContainer && !IsPoliticianContainerActive() && !CandidateManager::instance().HasStarted())
        ShowPoliticianPanel(true);
}

void CandidateDialog::RefreshPoliticianPanelButtons()
{
    const bool active = PoliticianManager::instance().IsSystemActive();
    // Until a run has started the close button stays hidden, even with the politician system
    // active, since a candidate has to be picked first.
    politicianPanelCloseButton.SetActive(active && CandidateManager::instance().HasStarted());
    politicianPanelInfoButton.SetActive(active);
}

void CandidateDialog::CloseSelectPoliticianPanelAfterShopPull()
{
    // Goes by the flag and not by what is visible: when RefreshSelectCandidate opens the panel,
    // the flag is not set.
    if (m_selectPoliticiaPanelIsOpen)
        ActiveSelectPolicianPanel(false);
}

void CandidateDialog::PopulateSelectPolitician()
{
    if (!selectPoliticianVerticalLayoutGroup || !selectPoliticianGridItemTemplate)
        return;
    selectPoliticianVerticalLayoutGroup.SetEnabled(true);
    politicianPanelTitle.SetText(Strings::ToUpper(Localize(POLITICIAN_PANEL_TITLE)));
    UIUtil::DestroyChildren(selectPoliticianVerticalLayoutGroup);
    // Read once, then used for the query below, so that the flag and the kinds of card listed
    // agree when ShowPoliticianPanel compares them later.
    m_panelListsPoliticians = PoliticianManager::instance().IsSystemActive();
    const ItemManager::Configs cards = ItemManager::instance().GetAvailableItemConfigs(
        m_panelListsPoliticians ? ItemManager::Types{ItemType::Politician, ItemType::Candidate}
                                : ItemManager::Types{ItemType::Candidate});
    if (cards.empty())
        Log::Info("Politician Items Config are null");
    for (const ItemConfig* card : cards)
        if (auto* row = UIUtil::AddChildComponent<SelectPoliticianGridItem>(selectPoliticianVerticalLayoutGroup,
                                                                            selectPoliticianGridItemTemplate))
            row->Populate(*card);
}

void CandidateDialog::PopulateSelectCandidate()
{
    const CandidateManager& manager = CandidateManager::instance();
    if (manager.HasStarted() || !manager.config || !selectCandidateGridLayoutGroup)
        return;
    UIUtil::DestroyChildren(selectCandidateGridLayoutGroup);
    // The loop must go by reference: SelectCandidateGridItem::Populate keeps the address of its
    // argument, and a copy made here would be gone by the time the row is clicked.
    for (const CandidateItemConfig& candidate : manager.config->candidates)
        if (auto* row = UIUtil::AddChildComponent<SelectCandidateGridItem>(selectCandidateGridLayoutGroup,
                                                                           selectCandidateGridItemTemplate))
            row->Populate(candidate);
    selectCandidateFooter.SetActive(!GameManager::InEvent());
}

void CandidateDialog::ShowPoliticianSummary()
{
    Log::Info("ShowPoliticianSummary");
    DialogManager::Open<PoliticianSummaryDialog>();
}

void CandidateDialog::DisablePoliticianPanelVerticalLayout()
{
    if (!verticalPanel)
        return Log::Info("Error - null reference");
    selectPoliticianVerticalLayoutGroup.SetEnabled(false);
}
}
