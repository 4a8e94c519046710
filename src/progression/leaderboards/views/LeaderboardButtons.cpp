/*
 * Drives the buttons that open the two leaderboards, and the dot that draws attention to an
 * event's board. Refresh reads the board's manager and sets the look of a button, while OnClick
 * asks the manager again before it opens a dialog. The progression button can be hidden, locked or
 * unlocked; the ascension button is just shown or not.
 */
#include "progression/leaderboards/views/LeaderboardButtons.h"

#include "core/localization/LocalizationManager.h"
#include "engine/scene/Binder.h"
#include "progression/leaderboards/AscensionLeaderboardManager.h"
#include "progression/leaderboards/ProgressionLeaderboardManager.h"
#include "progression/leaderboards/views/AscensionLeaderboardDialogs.h"
#include "progression/leaderboards/views/ProgressionLeaderboardDialogs.h"
#include "session/user/UserManager.h"
#include "tutorials/TutorialManager.h"
#include "ui/dialogs/DialogManager.h"

namespace landslide
{
namespace
{
constexpr const char* TRACKING_ORIGIN = "FeatureButton";

// Waiting comes first, so an outdated place is not shown while a newer one is on its way. A
// negative position means that there is no place: -1 gives an empty caption, while 0 is a real
// place and gets its number.
std::string PlaceCaption(const LeaderboardFeature& board)
{
    if (board.isWaitingForLatestPosition)
        return Localize("LeaderboardWaitingForUpdate");
    const int position = board.GetLoggedInUserPosition();
    return position < 0 ? "" : "#" + FormatPlace(position);
}
}

void ProgressionLeaderboardButton::Bind(Binder& binder)
{
    BehaviouralStatesButton::Bind(binder);
    BIND_PARTS(binder, m_lockedSprite);
}

void ProgressionLeaderboardButton::Refresh()
{
    const ProgressionLeaderboardManager& board = ProgressionLeaderboardManager::instance();
    if (!board.IsEnabled())
        Hide();
    else
        board.IsUnlocked() ? Unlock() : Lock();
    // Comes after the state is chosen, as it acts on that state.
    ProcessCurrentState();
}

void ProgressionLeaderboardButton::ProcessHiden()
{
    SetLabelText("");
    Disable();
}

void ProgressionLeaderboardButton::ProcessLocked()
{
    view().SetActive(true);
    m_lockedSprite.SetActive(true);
}

void ProgressionLeaderboardButton::ProcessUnlocked()
{
    view().SetActive(true);
    m_lockedSprite.SetActive(false);
    SetLabelText(PlaceCaption(ProgressionLeaderboardManager::instance()));
}

void ProgressionLeaderboardButton::OnClick()
{
    const ProgressionLeaderboardManager& board = ProgressionLeaderboardManager::instance();
    // The state may date from an earlier Refresh, so the board could have been disabled since
    // then.
    if (!board.IsEnabled())
        return;
    // A click on a locked button explains the lock, with a separate dialog for cheaters.
    if (currentState == STATES::UNLOCKED)
        DialogManager::Open<ProgressionLeaderboardProfileDialog>(TRACKING_ORIGIN);
    else if (UserManager::instance().IsCheater())
        board.DisplayCheaterDialog();
    else
        board.DisplayFeatureLockedDialog();
}

void AscensionLeaderboardButton::Refresh()
{
    const AscensionLeaderboardManager& board = AscensionLeaderboardManager::instance();
    view().SetActive(board.IsEnabled());
    // The view can be active itself and still sit under an inactive parent; the caption is then
    // not worked out.
    if (view().IsActiveInHierarchy())
        SetLabelText(PlaceCaption(board));
}

void AscensionLeaderboardButton::OnClick()
{
    if (AscensionLeaderboardManager::instance().IsEnabled())
        DialogManager::Open<AscensionLeaderboardProfileDialog>(TRACKING_ORIGIN);
}

bool ProgressionLeaderboardNotificationDot::ShouldShowRedDot()
{
    // Opening the profile dialog in an event triggers this same tutorial, and once it is finished
    // the dot stays off.
    return GameManager::InEvent() && ProgressionLeaderboardManager::instance().IsEnabledAndUnlocked() &&
           !TutorialManager::instance().IsTutorialFinished(TutorialName::EVENT_PROGRESSION_LEADERBOARD);
}
}
