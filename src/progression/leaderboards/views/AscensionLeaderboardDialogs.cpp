/*
 * Gives the shared leaderboard dialogs what they need for the ascension board: which manager to
 * ask, how to show a score and what the header says. The profile dialog also leads on to the
 * global one.
 */
#include "progression/leaderboards/views/AscensionLeaderboardDialogs.h"

#include "core/localization/LocalizationManager.h"
#include "core/time/TimeUtil.h"
#include "engine/scene/Binder.h"
#include "progression/ascension/AscensionManager.h"
#include "progression/leaderboards/AscensionLeaderboardManager.h"
#include "ui/dialogs/DialogManager.h"

namespace landslide
{
void AscensionLeaderboardProfileDialog::Bind(Binder& binder)
{
    LeaderboardProfileDialog::Bind(binder);
    BIND_PARTS(binder, m_scorePanel, m_ascensionTimeLabel);
}

LeaderboardFeature& AscensionLeaderboardProfileDialog::board() const
{
    return AscensionLeaderboardManager::instance();
}

void AscensionLeaderboardProfileDialog::PopulateScore(const PlayerLeaderboardEntry& entry)
{
    // True picks the texts that have a line break; the rows of the list pass false.
    if (m_scorePanel)
        m_scorePanel->Populate(entry.StatValue, true);
    RefreshProfilePanel();
}

// Tells the time of the ascension still in progress, so it asks AscensionManager and not the
// leaderboard entry. PopulateScore calls it to fill the label along with the score, and each
// Refresh brings it up to date.
void AscensionLeaderboardProfileDialog::RefreshProfilePanel()
{
    const std::string duration = TimeUtil::FormatTime(AscensionManager::instance().GetTimeSinceLastAscension(), 3);
    m_ascensionTimeLabel.SetText(Localize("LeaderboardCurrentAscensionTime", {{"duration", duration}}));
}

void AscensionLeaderboardProfileDialog::OnGlobalLeaderboardClick()
{
    DialogManager::Open<AscensionLeaderboardGlobalDialog>(GetTypeName());
}

LeaderboardFeature& AscensionLeaderboardGlobalDialog::board() const
{
    return AscensionLeaderboardManager::instance();
}

std::string AscensionLeaderboardGlobalDialog::GetHeaderText() const
{
    return Localize("AscensionLeaderboardGlobalDialogHeader", {{"positions", std::to_string(maxResults)}});
}
}
