/*
 * Keeps the player's place on a leaderboard in step with the scores that the game submits.
 * StartFollowing registers callbacks and asks for the position; an accepted score by default asks
 * again after a wait, and the answer clears isWaitingForLatestPosition. The first answer after a
 * start also compares the board with the save. Derived classes supply the name, settings and
 * scores, while the manager component runs the refresh task and is the key for the callbacks.
 */
#include "progression/leaderboards/LeaderboardFeature.h"

#include "politics/candidate/CandidateManager.h"
#include "rules/prerequisites/PrerequisiteHelper.h"
#include "session/leaderboards/LeaderboardManager.h"
#include "session/user/UserManager.h"

namespace landslide
{
bool LeaderboardFeature::IsEnabled() const
{
    return settings() && PrerequisiteHelper::CheckPrerequisites(settings()->prereqs);
}

int LeaderboardFeature::GetLastPosition() const
{
    const UserManager& users = UserManager::instance();
    // A place of 0 is the top of the board, so a missing counter needs -1 to be told apart from
    // it.
    return users.HasCounter(m_lastPositionKey) ? users.GetCounter(m_lastPositionKey) : -1;
}

const PlayerLeaderboardEntry* LeaderboardFeature::GetLoggedInUserLeaderboardEntry() const
{
    const LeaderboardModel* model = LeaderboardManager::instance().GetLeaderboardModel(GetLeaderboardName());
    // The pointer leads into the manager's own model, so use it at once and do not store it.
    return model && model->loggedInUserEntry ? &*model->loggedInUserEntry : nullptr;
}

int LeaderboardFeature::GetLoggedInUserPosition() const
{
    const PlayerLeaderboardEntry* entry = GetLoggedInUserLeaderboardEntry();
    return entry ? entry->Position : -1;
}

void LeaderboardFeature::GetLeaderboardPosition(float delay)
{
    // The enabled test comes first, or a disabled or locked board would set the flag with no
    // request to clear it. While the flag is set, a further call is dropped along with its delay.
    if (IsEnabledAndUnlocked() && !std::exchange(isWaitingForLatestPosition, true))
        m_refresh = m_manager.StartTask(GetLeaderboardPositionInternal(delay));
}

Task LeaderboardFeature::GetLeaderboardPositionInternal(float delay)
{
    if (delay > 0)
        co_await Seconds(delay);
    // The task ends once the request is queued, but the flag stays set until the answer arrives.
    LeaderboardManager::instance().QueueGetAroundPlayerLeaderboard(GetLeaderboardName(), GetAroundPlayerResultsCount());
}

LeaderboardScore LeaderboardFeature::Packed(LeaderboardScore score, std::vector<int> values)
{
    if (!score)
        return nullptr;
    // The values must be in place before Encrypt, which builds the number from them.
    score->decryptedValues = std::move(values);
    score->Encrypt();
    return score;
}

LeaderboardScore LeaderboardFeature::Unpacked(LeaderboardScore score, int encryptedScore)
{
    if (!score)
        return nullptr;
    score->encryptedValue = encryptedScore;
    score->Decrypt();
    return score;
}

void LeaderboardFeature::StartFollowing()
{
    // Cleared before the request, whose answer sets off the catch-up. The callbacks also go in
    // before the request, so that the answer is heard.
    m_caughtUp = false;
    RegisterCallbacks();
    GetLeaderboardPosition(0);
}

// The refresh that is stopped here would never end, and would hold up all later ones.
void LeaderboardFeature::StopFollowing()
{
    m_refresh.Stop();
    isWaitingForLatestPosition = false;
    UnregisterCallbacks();
}

bool LeaderboardFeature::Submit(const LeaderboardScore& score)
{
    // Read before the update goes out, while the model still has the old place. A player who
    // climbs from 7 to 4 has 7 stored, so the two can be compared. Without an entry the stored
    // place stays as it was.
    if (const PlayerLeaderboardEntry* entry = GetLoggedInUserLeaderboardEntry())
        UserManager::instance().SetCounter(m_lastPositionKey, entry->Position);
    const std::string name = GetLeaderboardName();
    if (!score || name.empty())
        return false;
    LeaderboardManager::instance().UpdateLeaderboard(name, score->encryptedValue);
    return true;
}

void LeaderboardFeature::RegisterCallbacks()
{
    LeaderboardManager& engine = LeaderboardManager::instance();
    CandidateManager::instance().onFirstTimeProgressLevelCallbacks.Add(&m_manager, [this](int level)
                                                                       { OnFirstTimeProgressLevel(level); });
    engine.updateLeaderboardsSuccessCallbacks.Add(&m_manager,
                                                  [this](const auto& names) { OnUpdateLeaderboardsSuccess(names); });
    engine.getAroundPlayerLeaderboardSuccessCallbacks.Add(&m_manager, [this](const auto& name)
                                                          { OnGetAroundPlayerLeaderboardSuccess(name); });
}

void LeaderboardFeature::UnregisterCallbacks()
{
    // Removal goes by the manager, the key used when adding, and so covers whatever it has in
    // these three lists.
    CandidateManager::instance().onFirstTimeProgressLevelCallbacks.RemoveAll(&m_manager);
    LeaderboardManager::instance().updateLeaderboardsSuccessCallbacks.RemoveAll(&m_manager);
    LeaderboardManager::instance().getAroundPlayerLeaderboardSuccessCallbacks.RemoveAll(&m_manager);
}

void LeaderboardFeature::OnUpdateLeaderboardsSuccess(const std::vector<std::string>& leaderboardNames)
{
    // One update can report several boards, and those of other features are ignored.
    if (std::ranges::count(leaderboardNames, GetLeaderboardName()) > 0)
        OnScoreAccepted();
}

void LeaderboardFeature::OnScoreAccepted()
{
    // The wait gives the backend time to rank the new score before the place is read.
    GetLeaderboardPosition(LeaderboardManager::instance().GetAfterUpdateWaitPeriod());
}

void LeaderboardFeature::OnGetAroundPlayerLeaderboardSuccess(const std::string& leaderboardName)
{
    if (leaderboardName != GetLeaderboardName())
        return;
    // Cleared before CatchUp, whose submission can lead to another refresh that a set flag would
    // block.
    isWaitingForLatestPosition = false;
    if (!std::exchange(m_caughtUp, true))
        CatchUp();
}

// A score is sent once its save is written, so a crash between the two leaves the board behind the save for good,
// unless the board is compared with the save when the game comes back.
void LeaderboardFeature::CatchUp()
{
    const PlayerLeaderboardEntry* entry = GetLoggedInUserLeaderboardEntry();
    const LeaderboardScore saved = entry && IsEnabledAndUnlocked() ? SavedScore() : nullptr;
    // Strictly greater, so a board that is level or ahead is left alone: 502,505,600 there against
    // 502,000,000 from the save sends nothing.
    if (saved && saved->encryptedValue > entry->StatValue)
        Submit(saved);
}
}
