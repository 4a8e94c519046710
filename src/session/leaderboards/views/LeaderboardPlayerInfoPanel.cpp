/*
 * Fills a panel with the player's own leaderboard entry. Populate writes the name and place, then
 * hands the difference between the new and the last position to ShowChange, which picks an arrow
 * and prints the distance.
 */
#include "session/leaderboards/views/LeaderboardPlayerInfoPanel.h"

#include "core/localization/LocalizationManager.h"
#include "core/text/StringUtil.h"
#include "engine/scene/Binder.h"
#include "session/SessionManager.h"
#include "session/leaderboards/LeaderboardManager.h"

namespace landslide
{
std::string FormatPlace(int position)
{
    // Position 1233 reads as 1,234. The sum saturates, so the largest int does not wrap to a
    // negative place.
    return StringUtil::AddCommasAtThousands(SaturatedSum(position, 1));
}

void LeaderboardPlayerInfoPanel::Bind(Binder& binder)
{
    BIND_PARTS(binder, m_nameInfoButton, m_nameLabel, m_positionLabel, m_positionChangeContainer, m_positionUpIcon,
               m_positionDownIcon, m_positionChangeLabel);
    BIND_HANDLERS(binder, &LeaderboardPlayerInfoPanel::OnNameInfoClick);
}

void LeaderboardPlayerInfoPanel::Populate(const PlayerLeaderboardEntry& leaderboardEntry, int lastPosition)
{
    m_nameInfoButton.SetActive(!SessionManager::instance().HasDisplayName());
    m_nameLabel.SetText(
        Localize("LeaderboardPlayerName", {{"name", LeaderboardManager::GetLeaderboardDisplayName(leaderboardEntry)}}));
    m_positionLabel.SetText(Localize("LeaderboardPosition", {{"position", FormatPlace(leaderboardEntry.Position)}}));
    // Position 0 is the first place and counts as known.
    m_positionChangeContainer.SetActive(lastPosition >= 0);
    if (lastPosition >= 0)
        ShowChange(leaderboardEntry.Position - lastPosition);
}

// Positions grow downwards: from 7 to 4 is -3 and shows the up icon, from 4 to 7 is 3 and shows
// the down one. At 0 neither shows.
void LeaderboardPlayerInfoPanel::ShowChange(int placesLost)
{
    m_positionUpIcon.SetActive(placesLost < 0);
    m_positionDownIcon.SetActive(placesLost > 0);
    m_positionChangeLabel.SetText(StringUtil::AbbreviateNumber(std::abs(placesLost), 2, true));
}

void LeaderboardPlayerInfoPanel::OnNameInfoClick()
{
    SessionManager::instance().DisplayUpdateDisplayNameConfirmationDialog();
}
}
