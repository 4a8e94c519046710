/*
 * Sets the opening tutorial's pointing hands and holds the investment floors to the one wanted.
 * FocusFloor and ReleaseFloors are a pair that share m_investmentItem and
 * m_investmentOriginalIndex, and the floor pointer has a target only between them. RefreshPointers
 * works out its targets afresh from the current step and the open dialogs on each call, so they
 * follow rows and pages that come and go. It leaves out m_bottomNavPointer, which the step entries
 * move themselves.
 */
#include "tutorials/opening/FTUETutorial.h"

#include "economy/investments/views/InvestmentGridItem.h"
#include "economy/investments/views/InvestmentsDialog.h"
#include "economy/investments/views/TapToCollect.h"
#include "politics/candidate/views/CandidateDialog.h"
#include "progression/upgrades/views/UpgradeGridItem.h"
#include "progression/upgrades/views/UpgradesDialog.h"
#include "tutorials/TutorialScreen.h"

namespace landslide
{
namespace
{
constexpr std::array FLOORS{FTUETutorial::FIRST_FLOOR, FTUETutorial::SECOND_FLOOR, FTUETutorial::THIRD_FLOOR};
// Clear of the candidate's face.
constexpr Vector2 ON_THE_HAND{110, -150};

InvestmentGridItem* Floor(std::string_view name)
{
    return InvestmentsDialog::instance ? InvestmentsDialog::instance->GetInvestmentGridItem(name) : nullptr;
}

// The sign, not the whole floor that takes the tap, so that the hand stands beside the amount.
Widget WaitingCash()
{
    for (const char* name : FLOORS)
        if (const InvestmentGridItem* floor = Floor(name); floor && floor->readyToCollect)
            if (const auto* sign = floor->tapToCollect.GetComponent<TapToCollect>())
                return sign->TapToCollectText;
    return {};
}
}

// Releasing first puts the former floor back at its index and lifts the old locks, so steps may
// call this one after another. If the floor is not found, the method ends there without locking
// anything.
void FTUETutorial::FocusFloor(std::string_view name)
{
    ReleaseFloors();
    m_investmentItem = Floor(name);
    if (!m_investmentItem)
        return;
    const InvestmentsDialog& building = *InvestmentsDialog::instance;
    for (const char* floor : FLOORS)
        building.SetInvestmentIsPurchaseLocked(floor, floor != name);
    // The floors stay where they are once the layout is off.
    building.investmentsGridLayoutGroup.LayOut();
    building.EnableInvestmentsGridLayoutGroup(false);
    // The index is read before the move and serves ReleaseFloors: a floor at 1 goes last and later
    // returns to 1. The layout must be off by now, or it could place the floor by its new order.
    m_investmentOriginalIndex = m_investmentItem->object().GetSiblingIndex();
    m_investmentItem->object().SetAsLastSibling();
}

void FTUETutorial::ReleaseFloors()
{
    // The exchange clears m_investmentItem, so a second call does not move the floor again.
    if (const Ref<InvestmentGridItem> focused = std::exchange(m_investmentItem, {}))
        focused->object().SetSiblingIndex(m_investmentOriginalIndex);
    if (!InvestmentsDialog::instance)
        return;
    for (const char* floor : FLOORS)
        InvestmentsDialog::instance->SetInvestmentIsPurchaseLocked(floor, false);
    // Comes after the index is restored, so that the layout finds the floors in their own order.
    InvestmentsDialog::instance->EnableInvestmentsGridLayoutGroup(true);
}

void FTUETutorial::RefreshPointers()
{
    RefreshFloorPointers();
    RefreshTapPointers();
    RefreshInfluencerPointer();
}

// A player who cannot afford the floor is shown where the money is.
void FTUETutorial::RefreshFloorPointers()
{
    // While cash is to be collected, the hand goes to it even if the floor could be bought.
    if (!m_investmentItem)
        m_floorPointer.Remove();
    else if (m_currStep != TapToCollect && m_investmentItem->IsBuyButtonInteractable())
        m_floorPointer.PointAt(m_investmentItem->buyButton);
    else
        m_floorPointer.PointAt(WaitingCash());
}

void FTUETutorial::RefreshTapPointers()
{
    const bool tapping = m_currStep == TapCandidate && m_waitInterval <= 0 && CandidateDialog::instance;
    m_navTapPointer.PointAtTab(MainPage::CANDIDATE, tapping && !TutorialScreen::IsOnPage(MainPage::CANDIDATE));
    m_tapPointer.PointAt(tapping ? CandidateDialog::instance->characterParent : Widget(), ON_THE_HAND);
}

// The page may add the row a moment after it comes into view.
void FTUETutorial::RefreshInfluencerPointer()
{
    const UpgradeGridItem* row = m_currStep == HireInfluencer && UpgradesDialog::instance
                                     ? UpgradesDialog::instance->GetUpgradeGridItem(TutorialManager::FIRST_INFLUENCER)
                                     : nullptr;
    m_buyButtonPointer.PointAt(row && row->CanPurchase() ? Widget(row->buyButton) : Widget());
}

void FTUETutorial::RemovePointers()
{
    for (TutorialPointer* pointer :
         {&m_floorPointer, &m_bottomNavPointer, &m_navTapPointer, &m_tapPointer, &m_buyButtonPointer})
        pointer->Remove();
}
}
