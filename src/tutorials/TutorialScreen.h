#pragma once

#include "engine/widgets/Widget.h"
#include "ui/shell/DialogGrid.h"

namespace landslide
{
// What tutorials read from the main screen and lock on it. Pages go by their `MainPage`. Whatever is not built is
// skipped.
namespace TutorialScreen
{
bool IsOnPage(int page);
Widget Tab(int page);
void ToggleTab(int page, bool interactable);
void AllowOnlyTab(int page);
void AllowAllTabs();
// The ad button, the buy amount and the spells.
void ToggleDistractions(bool shown);
// Whether a tap on the candidate at a full bar wins the seat or shakes a hand.
void HoldElection(bool held);
}
}
