/*
 * Loads and lists the entries of one board, either around the player or from the top. Populate
 * takes leaderboardName from board(), then shows the entries already held or starts a wait.
 * Results arrive through LeaderboardManager's callbacks, which end the wait and rebuild the rows.
 * Subclasses choose the board and supply the score display or header.
 */
#include "progression/leaderboards/views/LeaderboardDialogs.h"

#include "engine/scene/Binder.h"
#include "progression/leaderboards/views/LeaderboardGridItems.h"
#include "session/analytics/AnalyticsHelper.h"
#include "session/leaderboards/LeaderboardManager.h"
#include "ui/UIUtil.h"

namespace landslide
{
void LeaderboardDialog::Bind(Binder& binder)
{
    RefreshingDialog::Bind(binder);
    BIND_PARTS(binder, m_gridItemTemplate, m_gridItemLayout);
}

// Looks the model up by name on each call, so leaderboardName has to be set first.
const LeaderboardModel* LeaderboardDialog::model() const
{
    return LeaderboardManager::instance().GetLeaderboardModel(leaderboardName);
}

void LeaderboardDialog::BeginWait()
{
    UIUtil::DestroyChildren(m_gridItemLayout);
    // A wait can begin while another is still on, and the components must not be disabled twice.
    // EndWait has the matching test, because it also runs when entries are shown without a wait.
    if (!areSelectableComponentsDisabled)
        DisableAllSelectableComponents();
}

void LeaderboardDialog::EndWait()
{
    if (areSelectableComponentsDisabled)
        ReenableSelectableComponents();
}

void LeaderboardDialog::ShowEntries(const LeaderboardEntries& entries)
{
    // Old rows go first, or a second result would be added below the first.
    UIUtil::DestroyChildren(m_gridItemLayout);
    for (const PlayerLeaderboardEntry& entry : entries)
        if (auto* row = UIUtil::AddChildComponent<LeaderboardEntryGridItem>(m_gridItemLayout, m_gridItemTemplate))
            row->Populate(entry);
}

void LeaderboardDialog::TrackImpression(std::string_view trackingOrigin) const
{
    AnalyticsHelper::TrackNavActionEvent(trackingOrigin, GetTypeName(), "", "impression", leaderboardName);
}

void LeaderboardProfileDialog::Bind(Binder& binder)
{
    LeaderboardDialog::Bind(binder);
    BIND_PARTS(binder, m_profilePanel, m_playerInfoPanel);
    BIND_HANDLERS(binder, &LeaderboardProfileDialog::OnGlobalLeaderboardClick);
}

void LeaderboardProfileDialog::Awake()
{
    // The callback fires for whichever board was read, hence the name test in the handler.
    LeaderboardManager::instance().getAroundPlayerLeaderboardSuccessCallbacks.Add(
        this, &LeaderboardProfileDialog::OnGetAroundPlayerLeaderboardSuccess);
}

// Has three ways to go. With no entries yet it only waits; with entries and a new read allowed it
// asks for fresh ones; otherwise it calls the success handler itself, with its own name so that
// the name test passes, and shows the entries it has. Without a board name it stops before any of
// this, and neither introduces nor tracks anything.
void LeaderboardProfileDialog::Populate(std::string_view trackingOrigin)
{
    leaderboardName = board().GetLeaderboardName();
    if (leaderboardName.empty())
        return;
    // The board's manager makes the first read.
    if (!model() || model()->aroundPlayerEntries.empty())
        WaitForAroundPlayerLeaderboardResults();
    else if (LeaderboardManager::instance().CanGetAroundPlayerLeaderboard())
        RefreshAroundPlayerLeaderboard();
    else
        OnGetAroundPlayerLeaderboardSuccess(leaderboardName);
    Introduce();
    TrackImpression(trackingOrigin);
}

void LeaderboardProfileDialog::RefreshAroundPlayerLeaderboard()
{
    WaitForAroundPlayerLeaderboardResults();
    board().GetLeaderboardPosition(0);
}

void LeaderboardProfileDialog::WaitForAroundPlayerLeaderboardResults()
{
    m_profilePanel.SetActive(false);
    BeginWait();
}

void LeaderboardProfileDialog::OnGetAroundPlayerLeaderboardSuccess(const std::string& inLeaderboardName)
{
    if (inLeaderboardName != leaderboardName)
        return;
    EndWait();
    PopulateProfilePanel();
    PopulateScrollPanel();
}

// The panel was hidden when a wait began and is shown again only if the player has an entry.
// Without one it stays as it was, while the list of rows is still filled.
void LeaderboardProfileDialog::PopulateProfilePanel()
{
    const PlayerLeaderboardEntry* entry = board().GetLoggedInUserLeaderboardEntry();
    if (!entry)
        return;
    m_profilePanel.SetActive(true);
    if (m_playerInfoPanel)
        m_playerInfoPanel->Populate(*entry, board().GetLastPosition());
    PopulateScore(*entry);
}

void LeaderboardGlobalDialog::Bind(Binder& binder)
{
    LeaderboardDialog::Bind(binder);
    BIND_PARTS(binder, m_headerLabel, m_refreshButton);
    BIND_HANDLERS(binder, &LeaderboardGlobalDialog::OnRefreshClick);
}

void LeaderboardGlobalDialog::Awake()
{
    LeaderboardManager::instance().getGlobalLeaderboardSuccessCallbacks.Add(
        this, &LeaderboardGlobalDialog::OnGetGlobalLeaderboardSuccess);
}

void LeaderboardGlobalDialog::Populate(std::string_view trackingOrigin)
{
    leaderboardName = board().GetLeaderboardName();
    // Has to be set before GetHeaderText, which subclasses build from maxResults, and before the
    // request, which uses it as the number of rows.
    maxResults = board().GetGlobalResultsCount();
    if (leaderboardName.empty())
        return;
    m_headerLabel.SetText(GetHeaderText());
    if (model() && !model()->globalEntries.empty())
        PopulateScrollPanel();
    else
        RefreshGlobalLeaderboard();
    TrackImpression(trackingOrigin);
}

void LeaderboardGlobalDialog::RefreshGlobalLeaderboard()
{
    BeginWait();
    LeaderboardManager::instance().QueueGetGlobalLeaderboard(leaderboardName, 0, maxResults);
}

void LeaderboardGlobalDialog::RefreshButtonPanel()
{
    m_refreshButton.SetInteractable(LeaderboardManager::instance().CanGetGlobalLeaderboard());
}

void LeaderboardGlobalDialog::OnGetGlobalLeaderboardSuccess(const std::string& inLeaderboardName)
{
    if (inLeaderboardName != leaderboardName)
        return;
    // Ends the wait before the rows are shown, because RefreshButtonPanel then has the last word
    // on the refresh button: it stays off if another read is not allowed yet.
    EndWait();
    PopulateScrollPanel();
}

// Needs a model. Populate tests for one, and the other caller runs once this board's results are
// in.
void LeaderboardGlobalDialog::PopulateScrollPanel()
{
    ShowEntries(model()->globalEntries);
    RefreshButtonPanel();
}
}
