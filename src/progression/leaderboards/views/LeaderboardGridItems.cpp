/*
 * Fills the rows and panels that the leaderboard dialogs show. A row sets the place, name and
 * highlight itself, then passes the raw StatValue to PopulateScore, where a subclass has the
 * board's manager decrypt it into parts such as level and time. When decryption gives no score,
 * the labels are left untouched. Tier rows stand apart: they show a range of places and its
 * prizes, not a player.
 */
#include "progression/leaderboards/views/LeaderboardGridItems.h"

#include "core/assets/SpriteManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/text/StringUtil.h"
#include "core/time/TimeUtil.h"
#include "engine/scene/Binder.h"
#include "progression/leaderboards/AscensionLeaderboardManager.h"
#include "progression/leaderboards/ProgressionLeaderboardManager.h"
#include "rules/rewards/RewardHelper.h"
#include "session/backend/PlayFabManager.h"
#include "session/leaderboards/LeaderboardManager.h"
#include "session/leaderboards/views/LeaderboardPlayerInfoPanel.h"

namespace landslide
{
namespace
{
using StringUtil::AddCommasAtThousands;

std::string LevelText(const std::string& key, int level)
{
    return Localize(key, {{"level", std::to_string(level)}});
}

// A negative lastPosition marks the open-ended last tier, whose text names one place only. So 11
// and 50 give a range with both numbers, while 100 and -1 give the last-tier text with 100.
std::string RangeText(int firstPosition, int lastPosition)
{
    if (lastPosition < 0)
        return Localize("LeaderboardLastTier", {{"position", AddCommasAtThousands(firstPosition)}});
    return Localize("LeaderboardTier", {{"firstPosition", AddCommasAtThousands(firstPosition)},
                                        {"lastPosition", AddCommasAtThousands(lastPosition)}});
}

// The score only knows whole hours.
std::string HoursText(int seconds)
{
    // Anything under an hour is shown as less than one hour: 1800 seconds becomes "<" followed by
    // the text for 3600. From 3600 on, the time is formatted as it is.
    constexpr int HOUR = TimeUtil::SECONDS_PER_HOUR;
    return (seconds < HOUR ? "<" : "") + TimeUtil::FormatTime(std::max(seconds, HOUR), 2);
}
}

void LeaderboardEntryGridItem::Bind(Binder& binder)
{
    BIND_PARTS(binder, m_background, m_highlight, m_positionIcon, m_positionLabel, m_nameLabel);
    BIND_VALUES(binder, m_positionColors);
}

void LeaderboardEntryGridItem::Populate(const PlayerLeaderboardEntry& leaderboardEntry)
{
    // Nothing here turns the highlight off again, so it relies on a row being filled once;
    // ShowEntries makes new rows for each list.
    if (leaderboardEntry.PlayFabId == PlayFabManager::instance().playFabId)
    {
        m_background.SetSprite(m_highlight);
        m_nameLabel.SetColor(Color::FromRgb(0xffffff));
    }
    ShowRosette(leaderboardEntry.Position);
    m_positionLabel.SetText(FormatPlace(leaderboardEntry.Position));
    m_nameLabel.SetText(LeaderboardManager::GetLeaderboardDisplayName(leaderboardEntry));
    PopulateScore(leaderboardEntry.StatValue);
}

// Positions count from 0, so with three colors the places 0, 1 and 2 get an icon and 3 does not.
// The parameter is unsigned: a negative place would turn into a huge one and get no icon either.
void LeaderboardEntryGridItem::ShowRosette(std::size_t position)
{
    m_positionIcon.SetActive(position < m_positionColors.size());
    if (position < m_positionColors.size())
        m_positionIcon.SetColor(m_positionColors[position]);
}

void ProgressionScoreLabels::Show(int statValue) const
{
    const LeaderboardScore score = ProgressionLeaderboardManager::instance().DecryptScore(statValue);
    if (!score)
        return;
    level.SetText(LevelText("LeaderboardLevel", score->GetDecryptedValue(0)));
    // A score with a single value holds just the level, and reading a second would make no sense.
    // The time label is then cleared.
    const bool keepsTime = score->decryptedValues.size() > 1;
    completionTime.SetText(keepsTime ? TimeUtil::FormatTime(score->GetDecryptedValue(1), 3) : "");
}

void ProgressionLeaderboardEntryGridItem::Bind(Binder& binder)
{
    LeaderboardEntryGridItem::Bind(binder);
    BIND_PARTS(binder, m_levelLabel, m_completionTimeLabel);
}

void ProgressionLeaderboardTierGridItem::Bind(Binder& binder)
{
    BIND_PARTS(binder, m_tierIcon, m_tierLabel, m_tierRangeLabel, m_tierRewardsLabel);
}

void ProgressionLeaderboardTierGridItem::Populate(int tier, const Rewards& rewards, int firstPosition, int lastPosition,
                                                  int userPosition, bool highlightTier)
{
    m_tierIcon.SetSprite(SpriteManager::instance().GetProgressionLeaderboardTierIcon(tier));
    m_tierLabel.SetText(LocalizationManager::instance().GetProgressionLeaderboardTierName(tier));
    std::string range = RangeText(firstPosition, lastPosition);
    // Only the player's own tier mentions userPosition, so its value does not matter in the other
    // rows.
    if (highlightTier)
        range += " " + Localize("LeaderboardHighlightTier", {{"position", AddCommasAtThousands(userPosition)}});
    m_tierRangeLabel.SetText(range);
    // Without rewards the label is emptied, so no prize text appears with nothing in it.
    m_tierRewardsLabel.SetText(
        rewards.empty() ? "" : Localize("LeaderboardTierRewards", {{"prizes", RewardHelper::LocalizePrizes(rewards)}}));
}

void AscensionLeaderboardScorePanel::Bind(Binder& binder)
{
    BIND_PARTS(binder, m_ascensionLevelLabel, m_progressionLevelLabel, m_completionTimeLabel);
}

// The decrypted values come in a fixed order: 0 is the ascension level, 1 the progression level
// and 2 the time in seconds.
void AscensionLeaderboardScorePanel::Populate(int scoreValue, bool useNewLine)
{
    const LeaderboardScore score = AscensionLeaderboardManager::instance().DecryptScore(scoreValue);
    if (!score)
        return;
    // Added to the localization keys of both levels, so "LeaderboardLevel" becomes
    // "LeaderboardLevelWithNewLine". The time has a key for that form only; otherwise the bare
    // duration is shown.
    const std::string form = useNewLine ? "WithNewLine" : "";
    const std::string duration = HoursText(score->GetDecryptedValue(2));
    m_ascensionLevelLabel.SetText(LevelText("LeaderboardAscensionLevel" + form, score->GetDecryptedValue(0)));
    m_progressionLevelLabel.SetText(LevelText("LeaderboardLevel" + form, score->GetDecryptedValue(1)));
    m_completionTimeLabel.SetText(useNewLine ? Localize("LeaderboardAscensionTimeWithNewLine", {{"duration", duration}})
                                             : duration);
}

void AscensionLeaderboardEntryGridItem::Bind(Binder& binder)
{
    LeaderboardEntryGridItem::Bind(binder);
    BIND_PARTS(binder, m_scorePanel);
}

void AscensionLeaderboardEntryGridItem::PopulateScore(int statValue)
{
    if (m_scorePanel)
        m_scorePanel->Populate(statValue, false);
}
}
