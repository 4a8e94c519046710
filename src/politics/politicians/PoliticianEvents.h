#pragma once

#include "engine/base/Signal.h"

namespace landslide
{
class Politician;
class SelectPoliticianGridItem;

// What the politician views, the candidate's screen and the tutorials tell each other.
struct PoliticianEvents
{
    static inline Signal<> OnUsingNewPolitician;
    // The very first choice of a side was confirmed on this card.
    static inline Signal<SelectPoliticianGridItem&> OnPoliticianGridItemSelected;
    // False when the panel closes.
    static inline Signal<bool> OnOpenPoliticianSelectionPanel;
    static inline Signal<const Politician&> OnPoliticianUpgrade;
    static inline Signal<> OnPoliticianDialogOpen;
    static inline Signal<> OnRetirementClaim;
    static inline Signal<> OnPoliticianSystemActiveTutorialEnd;

    static void UsingNewPolitician() { OnUsingNewPolitician(); }
    static void PoliticianGridItemSelected(SelectPoliticianGridItem& card) { OnPoliticianGridItemSelected(card); }
    static void OpenPoliticianSelectionPanel(bool open) { OnOpenPoliticianSelectionPanel(open); }
    static void PoliticianUpgrade(const Politician& politician) { OnPoliticianUpgrade(politician); }
    static void PoliticianDialogOpen() { OnPoliticianDialogOpen(); }
    static void RetirementClaim() { OnRetirementClaim(); }
    static void PoliticianSystemActiveTutorialEnd() { OnPoliticianSystemActiveTutorialEnd(); }
};
}
