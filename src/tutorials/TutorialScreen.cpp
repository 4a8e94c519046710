/*
 * Turns page numbers into tabs of the navigation panel and passes a lesson's locks on to whichever
 * panels exist at the moment of the call. Nothing is remembered here, so a lock lasts until a
 * later call sets the opposite value.
 */
#include "tutorials/TutorialScreen.h"

#include "politics/candidate/views/CandidateDialog.h"
#include "ui/shell/NavigationPanel.h"
#include "ui/shell/PointsPanel.h"

namespace landslide
{
namespace
{
// The position is the page number, the same one that IsOnPage compares with the grid's selected
// index, so the order must follow the pages.
constexpr std::array TABS{&NavigationPanel::shopNav, &NavigationPanel::lobbiesNav, &NavigationPanel::candidateNav,
                          &NavigationPanel::upgradesNav, &NavigationPanel::moreNav};

NavigationGridItem* TabOf(int page)
{
    // A page outside the table makes at() throw, but only once the panel exists.
    return NavigationPanel::instance ? (*NavigationPanel::instance.*TABS.at(page)).get() : nullptr;
}
}

bool TutorialScreen::IsOnPage(int page)
{
    return DialogGrid::instance && DialogGrid::instance->GetSelectedIndex() == page;
}

Widget TutorialScreen::Tab(int page)
{
    const NavigationGridItem* tab = TabOf(page);
    return tab ? tab->view() : Widget();
}

// The More page holds the account and the settings, which a player must always reach: one who signed out to a new
// campaign signs back in there, whatever its lesson asks.
void TutorialScreen::ToggleTab(int page, bool interactable)
{
    if (NavigationGridItem* tab = TabOf(page))
        tab->ToggleInteractibility(interactable || page == MainPage::MORE);
}

void TutorialScreen::AllowOnlyTab(int page)
{
    // AllowOnlyTab(2) opens tab 2 and shuts the others except More, which ToggleTab keeps open.
    for (int other = 0; other < std::ssize(TABS); ++other)
        ToggleTab(other, other == page);
}

void TutorialScreen::AllowAllTabs()
{
    for (int page = 0; page < std::ssize(TABS); ++page)
        ToggleTab(page, true);
}

void TutorialScreen::ToggleDistractions(bool shown)
{
    if (PointsPanel::instance)
    {
        PointsPanel::instance->ToggleAd(shown);
        PointsPanel::instance->ToggleBuyAmount(shown);
    }
    if (CandidateDialog::instance)
        CandidateDialog::instance->disableSpells = !shown;
}

void TutorialScreen::HoldElection(bool held)
{
    if (CandidateDialog::instance)
        CandidateDialog::instance->holdElection = held;
}
}
