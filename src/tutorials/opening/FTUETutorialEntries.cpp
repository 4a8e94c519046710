/*
 * Plays what the narrator says and prepares the screen as the opening tutorial reaches each step.
 * ProcessEnterStates compares m_currStep with m_prevStep and runs the entry of a new step once.
 * Entries that must wait for a page, a pause or a dialog are coroutines handed to StartTask; the
 * others finish within the call. Speech goes through Speak, which turns a list of bubbles into one
 * AnnouncementDialog. The entries share m_bottomNavPointer and the tab locks of TutorialScreen, so
 * what one step sets, a later one may have to undo.
 */
#include "tutorials/opening/FTUETutorial.h"

#include "core/localization/LocalizationManager.h"
#include "economy/investments/views/InvestmentsDialog.h"
#include "politics/candidate/CandidateManager.h"
#include "tutorials/TutorialScreen.h"
#include "tutorials/narrator/AnnouncementDialog.h"
#include "ui/dialogs/DialogManager.h"

namespace landslide
{
namespace
{
using enum NarratorState;

constexpr const char* OWN_SIDE = "";
}

void FTUETutorial::ProcessEnterStates()
{
    // std::exchange returns the old m_prevStep and stores m_currStep, so an entry runs on the
    // first call after a change and not again while the step stays. Going from None to
    // FirstInvestment, the first call enters and the second returns here.
    if (std::exchange(m_prevStep, m_currStep) == m_currStep)
        return;
    switch (m_currStep)
    {
    case None:
        return;
    case FirstInvestment:
        return EnterFirstInvestment();
    case TapToCollect:
        StartTask(EnterTapToCollect());
        return;
    case TappedCollect:
        return Speak({{idle, CITY_SIDE, "ftue_basic_first_investment_3_b", Bubble::Hold, FIRST_INVESTMENT_COUNT}});
    case SecondInvestment:
        return EnterSecondInvestment();
    case RankUp:
        return EnterRankUp();
    case EnableUpgradeToHireInfluencer:
        return EnterEnableUpgrade();
    case HireInfluencer:
        return EnterHireInfluencer();
    case BackToInvestmentsToSeeAutomatedFloors:
        StartTask(EnterBackToInvestments());
        return;
    case SelectCandidate:
        StartTask(EnterSelectCandidate());
        return;
    case TapCandidate:
        StartTask(EnterTapCandidate());
        return;
    case WrapUp:
        return EnterWrapUp();
    case ForceUpgrade:
        return EnterForceUpgrade();
    case DisplayUpgradesTutorial:
        StartTask(EnterDisplayUpgrades());
        return;
    case EndTutorial:
        return OnFinished(true);
    }
}

void FTUETutorial::EnterFirstInvestment()
{
    FocusFloor(FIRST_FLOOR);
    const Bubble welcome{idle, CITY_SIDE, "ftue_basic_first_investment_1"};
    // Without automated floors only the first bubble is said here: the player has to collect by
    // hand, so the cash is explained in TapToCollect and FIRST_INVESTMENT_COUNT is named in
    // TappedCollect.
    if (!areFloorsAutomated)
        return Speak({welcome});
    Speak({welcome,
           {money_b, CITY_SIDE, "ftue_basic_first_investment_2", Bubble::Loop},
           {pointing, CITY_SIDE, "ftue_basic_first_investment_3", Bubble::ThenIdle, FIRST_INVESTMENT_COUNT}});
}

// The cash appears under a player who is already tapping the floor: she explains only to one who waits.
Task FTUETutorial::EnterTapToCollect()
{
    co_await Seconds(PAUSE);
    // The step is checked again after the pause, since a player who collected meanwhile has moved
    // on and a late bubble would talk over the next step.
    if (m_currStep == TapToCollect)
        Speak({{idle, CITY_SIDE, "ftue_basic_first_investment_2_b"}});
}

void FTUETutorial::EnterSecondInvestment()
{
    FocusFloor(SECOND_FLOOR);
    Speak({{idle, COUNTRY_SIDE, "ftue_basic_second_investment_1"},
           {money_b, COUNTRY_SIDE, "ftue_basic_second_investment_2", Bubble::Loop, SECOND_INVESTMENT_COUNT}});
}

void FTUETutorial::EnterRankUp()
{
    FocusFloor(FIRST_FLOOR);
    Speak({{idle, CITY_SIDE, "ftue_basic_rankUp"},
           {money_b, CITY_SIDE, "ftue_basic_rankUp2", Bubble::Loop},
           {pointing, CITY_SIDE, "ftue_basic_rankUp3", Bubble::ThenIdle, RANKUP_INVESTMENT_COUNT}});
}

void FTUETutorial::EnterEnableUpgrade()
{
    Speak({{idle, COUNTRY_SIDE, "ftue_basic_hireInfluencer_1"}});
    TutorialScreen::ToggleTab(MainPage::UPGRADES, true);
    m_bottomNavPointer.PointAtTab(MainPage::UPGRADES);
}

void FTUETutorial::EnterHireInfluencer()
{
    m_bottomNavPointer.Remove();
    TutorialScreen::ToggleTab(MainPage::LOBBIES, false);
    Speak({{idle, COUNTRY_SIDE, "ftue_basic_hireInfluencer_2"}});
}

Task FTUETutorial::EnterBackToInvestments()
{
    co_await LeadTo(MainPage::LOBBIES);
    Speak({{thumbup, COUNTRY_SIDE, "ftue_basic_hireInfluencer_3"}});
    // Switched off only after LeadTo has brought the player to LOBBIES; before that they may still
    // be standing on this page.
    TutorialScreen::ToggleTab(MainPage::UPGRADES, false);
}

Task FTUETutorial::EnterSelectCandidate()
{
    co_await LeadTo(MainPage::CANDIDATE);
    TutorialScreen::ToggleTab(MainPage::LOBBIES, false);
    Speak({{idle, COUNTRY_SIDE, "ftue_basic_select_candidate_1"},
           {money_b, COUNTRY_SIDE, "ftue_basic_select_candidate_2", Bubble::Loop},
           {thumbup, COUNTRY_SIDE, "ftue_basic_select_candidate_3", Bubble::ThenIdle},
           {thumbup, CITY_SIDE, "ftue_basic_select_candidate_4", Bubble::ThenIdle}});
}

// The floors fill the first bars within a second, so the seat waits until she has seen her handshakes.
Task FTUETutorial::EnterTapCandidate()
{
    TutorialScreen::HoldElection(true);
    TutorialScreen::ToggleTab(MainPage::CANDIDATE, true);
    co_await Until([] { return TutorialScreen::IsOnPage(MainPage::CANDIDATE); });
    if (InvestmentsDialog::instance)
        InvestmentsDialog::instance->SetScrollToBottom();
    Speak({{thumbup, OWN_SIDE, "ftue_basic_tap_candidate_1"},
           {idle, OWN_SIDE, "ftue_basic_tap_candidate_2", Bubble::Loop},
           {money_b, OWN_SIDE, "ftue_basic_tap_candidate_3", Bubble::Loop, TAP_COUNT}});
}

void FTUETutorial::EnterWrapUp()
{
    wrapUpFinish = false;
    Speak({{thumbup, OWN_SIDE, "ftue_basic_wrap_up_1"}, {notification, OWN_SIDE, "ftue_basic_wrap_up_2", Bubble::Loop}},
          {this, &FTUETutorial::ExitWrapUp});
}

void FTUETutorial::EnterForceUpgrade()
{
    TutorialScreen::AllowOnlyTab(MainPage::UPGRADES);
    m_bottomNavPointer.PointAtTab(MainPage::UPGRADES);
}

Task FTUETutorial::EnterDisplayUpgrades()
{
    Speak({{money_b, CITY_SIDE, "ftue_upgrades_1"}, {idle, CITY_SIDE, "ftue_upgrades_2", Bubble::Loop, 5}});
    // The wait takes in the speech just stacked above, so the flag is set once the dialogs are
    // gone, not when she starts to talk.
    co_await Until([] { return !DialogManager::instance().HasActiveDialogObject(); });
    upgradesNarratorsShown = true;
}

// Opens the tab, points at it and resumes its caller when the player has arrived; the hand is
// removed only then. The page is captured by value, so the condition keeps its own copy across the
// waits.
Task FTUETutorial::LeadTo(int page)
{
    TutorialScreen::ToggleTab(page, true);
    m_bottomNavPointer.PointAtTab(page);
    co_await Until([page] { return TutorialScreen::IsOnPage(page); });
    m_bottomNavPointer.Remove();
}

// Opens the dialog with the first bubble and queues the rest behind it. The list must hold at
// least one bubble, as begin() is read without a check; with exactly one, the loop does nothing.
// The first bubble is sent with fixed flags, so endings count from the second on: Loop queues
// (true, false), ThenIdle (false, true) and Hold (false, false). Without a dialog nothing is said
// and onClose is not passed on.
void FTUETutorial::Speak(std::initializer_list<Bubble> bubbles, Callback<> onClose)
{
    // A speech names the seat that the candidate holds as she speaks, which the screen shows too.
    const std::string seat =
        CandidateManager::instance().GetSeatNameLocalized(CandidateManager::instance().GetCandidateLevel());
    const auto text = [&seat](const Bubble& bubble)
    { return Localize(bubble.key, {{"count", std::to_string(bubble.count)}, {"seat", seat}}); };
    m_dialog = DialogManager::instance().StackDialog<AnnouncementDialog>();
    if (!m_dialog)
        return;
    const Bubble& first = *bubbles.begin();
    m_dialog->PopulateWithSide(first.pose, first.side, text(first), false, true, std::move(onClose));
    for (const Bubble& next : std::span(bubbles).subspan(1))
        m_dialog->Queue(next.pose, text(next), next.side, next.ending == Bubble::Loop, next.ending == Bubble::ThenIdle);
}
}
