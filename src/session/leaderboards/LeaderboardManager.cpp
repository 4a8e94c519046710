/*
 * Queues leaderboard reads and score updates, and sends them to PlayFabManager as its requests
 * become free and the wait periods pass. Update drives this: it first makes sure that the scores
 * belong to the current player, then looks at the three queues. Replies fill the models by board
 * name, restart the wait and call the listeners. Scores wait in statisticUpdateQueue, move to
 * pendingStatisticUpdates when sent and leave it on success. Those still owed at a quit are kept
 * on the device under the player's own key, and taken up again when that player is next seen.
 */
#include "session/leaderboards/LeaderboardManager.h"

#include "bot/BotController.h"
#include "core/config/ConfigManager.h"
#include "core/storage/LocalStorage.h"
#include "core/text/StringUtil.h"
#include "core/time/TimeManager.h"
#include "engine/base/WholeNumber.h"
#include "engine/storage/Preferences.h"
#include "session/SessionManager.h"
#include "session/backend/PlayFabManager.h"

#include <unordered_set>
#include <utility>

namespace landslide
{
namespace
{
constexpr int ID_CHARACTERS_SHOWN = 3;

// The list is built at the first call, so a board may be registered while other files' globals are
// still being constructed.
std::vector<LeaderboardManager::BoardNames>& BoardNamers()
{
    static std::vector<LeaderboardManager::BoardNames> namers;
    return namers;
}

// Asks the namers afresh on each call, so boards registered since the last one are included.
std::unordered_set<std::string> KnownBoards()
{
    std::unordered_set<std::string> names;
    for (const LeaderboardManager::BoardNames namer : BoardNamers())
        for (std::string& name : namer())
            names.insert(std::move(name));
    return names;
}

constexpr std::string_view OWED_KEYS = "leaderboardScoresOwed_";
// What each key of the preferences may hold: the scores owed, one key for each player.
[[maybe_unused]] const bool DECLARED =
    Preferences::Declare(OWED_KEYS, Preferences::Text(LeaderboardManager::MAX_OWED_TEXT_SIZE), true);

std::string OwedKey(std::string_view player)
{
    return fmt::format("{}{}", OWED_KEYS, player);
}

// Keeps one entry for each name. The newest replaces the older in its place: with A=5, B=7 queued,
// adding A=3 gives A=3, B=7. The last value wins, not the highest.
template<class Queue, class Item>
void Enqueue(Queue& queue, Item item, std::string Item::* name)
{
    if (const auto queued = std::ranges::find(queue, item.*name, name); queued != queue.end())
        *queued = std::move(item);
    else
        queue.push_back(std::move(item));
}

// The queue must not be empty. The item is copied out because pop_front destroys it.
LeaderboardQueueItem Dequeue(std::deque<LeaderboardQueueItem>& queue)
{
    const LeaderboardQueueItem item = queue.front();
    queue.pop_front();
    return item;
}

void SetAroundPlayerEntries(LeaderboardModel& model, const LeaderboardEntries& entries)
{
    model.aroundPlayerEntries = entries;
    // Cleared before the search, so that an entry from an earlier read does not outlive a list
    // without the player.
    model.loggedInUserEntry.reset();
    const auto own =
        std::ranges::find(entries, PlayFabManager::instance().playFabId, &PlayerLeaderboardEntry::PlayFabId);
    if (own != entries.end())
        model.loggedInUserEntry = *own;
    else
        Log::Warning("Unable to find loggedInUserEntry for {}", model.leaderboardName);
}
}

Task LeaderboardManager::PreInitialize()
{
    leaderboardModelsByName.clear();
    m_traffic = {};
    config = ConfigManager::GetConfig<LeaderboardConfig>("config", "leaderboard");
    if (!config)
        co_await Halt();
    co_await NextFrame();
}

Task LeaderboardManager::Initialize()
{
    if (WarnIfInitialized())
        co_return;
    initialized = true;
    co_await NextFrame();
}

void LeaderboardManager::QueueGetGlobalLeaderboard(std::string leaderboardName, int startPosition, int maxResults)
{
    Enqueue(m_traffic.globalGetQueue, {std::move(leaderboardName), startPosition, maxResults},
            &LeaderboardQueueItem::leaderboardName);
}

void LeaderboardManager::QueueGetAroundPlayerLeaderboard(std::string leaderboardName, int maxResults)
{
    // The 0 fills the start position, which a read around the player does not send.
    Enqueue(m_traffic.aroundPlayerQueue, {std::move(leaderboardName), 0, maxResults},
            &LeaderboardQueueItem::leaderboardName);
}

// A board never ranks a score that a failed save took back.
void LeaderboardManager::UpdateLeaderboard(std::string leaderboardName, int updateValue)
{
    // The value is captured now, but the player it counts for is settled in QueueScore, once the
    // save has gone through.
    SessionManager::instance().WhenSaved(
        {this, [this, name = std::move(leaderboardName), updateValue] { QueueScore({name, updateValue}); }});
}

void LeaderboardManager::QueueScore(StatisticUpdate update)
{
    // Must come before the queueing: a change of player noticed later would clear the new score
    // along with the old ones. It also loads the owed scores first, so the new one replaces them.
    KeepScoresOf(PlayFabManager::instance().playFabId);
    Enqueue(m_traffic.statisticUpdateQueue, std::move(update), &StatisticUpdate::StatisticName);
}

// The last time is set by a successful reply, so a failed read does not start the wait anew.
bool LeaderboardManager::CanGetGlobalLeaderboard() const
{
    return !PlayFabManager::instance().getLeaderboard.IsPending() &&
           HasWaited(m_traffic.lastGlobalGetTime, &LeaderboardConfig::getGlobalLeaderboardWaitPeriod);
}

bool LeaderboardManager::CanGetAroundPlayerLeaderboard() const
{
    return !PlayFabManager::instance().getLeaderboardAroundPlayer.IsPending() &&
           HasWaited(m_traffic.lastAroundPlayerGetTime, &LeaderboardConfig::getAroundPlayerLeaderboardWaitPeriod);
}

// Leaving lifts the wait period but not the rule of one update in flight.
bool LeaderboardManager::CanUpdateLeaderboards() const
{
    return !PlayFabManager::instance().updatePlayerStatistics.IsPending() &&
           (m_traffic.leaving ||
            HasWaited(m_traffic.lastStatisticUpdateTime, &LeaderboardConfig::updateLeaderboardsWaitPeriod));
}

// Sends nothing itself: it lifts the wait for the next Update, and stores the scores in case that
// send does not succeed.
void LeaderboardManager::SendBeforeQuit()
{
    m_traffic.leaving = true;
    KeepOwedOnDevice();
}

// Queued scores that cannot be sent now do not count as owed.
bool LeaderboardManager::OwesScores() const
{
    return PlayFabManager::instance().updatePlayerStatistics.IsPending() ||
           (!m_traffic.statisticUpdateQueue.empty() && CanSend());
}

// The newest value of each board, the queued ones coming after those sent.
void LeaderboardManager::KeepOwedOnDevice() const
{
    boost::json::object scores;
    // The order matters, as a later value overwrites an earlier one: pending A=5 and queued A=9
    // are stored as A=9.
    for (const auto* updates : {&m_traffic.pendingStatisticUpdates, &m_traffic.statisticUpdateQueue})
        for (const StatisticUpdate& update : *updates)
            // What the next launch would refuse is not written.
            if (update.Value >= 0)
                scores[update.StatisticName] = update.Value;
    // With nothing to store, whatever the device already holds under the key is left alone.
    if (!scores.empty() && !m_traffic.scorer.empty())
        LocalStorage::Set(OwedKey(m_traffic.scorer), FormatJson(scores));
}

// Ahead of any that this launch queues, which take their place. Each is read on its own, so that a damaged one
// holds back none of the others, and only the boards of the game are taken, one score each.
void LeaderboardManager::TakeOwedFromDevice()
{
    // Relies on scorer being set to the new player already, as KeepScoresOf does.
    const std::string key = OwedKey(m_traffic.scorer);
    if (!LocalStorage::HasKey(key))
        return;
    const std::string text = LocalStorage::Get(key, "");
    // Declared outside the guarded call, so a failure there leaves it empty and is handled below.
    // Its values are views, so the text is kept in a variable of its own.
    std::vector<std::pair<std::string, std::string_view>> owed;
    // Its size is bounded where the preferences are read.
    Guarded([&] { owed = RawMembers(text); });
    if (owed.empty())
    {
        Log::Warning("The scores kept for the next launch cannot be read, and are dropped");
        return KeepOnlyReadable(key, {});
    }
    const std::unordered_set<std::string> boards = KnownBoards();
    boost::json::object readable;
    std::size_t unknown = 0;
    // With A and B as the game's boards, a stored A=5, B=-1, X=9 keeps A alone: B is below 0 and
    // gets its own warning, X is counted as unknown.
    for (const auto& [name, value] : owed)
    {
        const WholeNumber score = WholeNumber::Read(value, 0, MOST_SCORE);
        if (!boards.contains(name))
            ++unknown;
        else if (!score.IsRead())
            Log::Warning("The score kept for {} {}, and is dropped", name, score.fault);
        else
            readable[name] = score.Value();
    }
    if (unknown > 0)
        Log::Warning("{} scores kept for boards that the game does not have are dropped", unknown);
    // The queue was emptied for this player, and the names are one each: nothing queued need be sought.
    for (const auto& [name, value] : readable)
        m_traffic.statisticUpdateQueue.push_back({std::string(name), static_cast<int>(value.as_int64())});
    // The device's copy is rewritten only when something was dropped. Otherwise it stays until a
    // successful update removes it, so a launch that ends early loses no score.
    if (readable.size() < owed.size())
        KeepOnlyReadable(key, readable);
}

// An empty set removes the key altogether. The one Save at the end covers both branches.
void LeaderboardManager::KeepOnlyReadable(const std::string& key, const boost::json::object& readable)
{
    if (readable.empty())
        LocalStorage::Delete(key);
    else
        LocalStorage::Set(key, FormatJson(readable), false);
    LocalStorage::Save();
}

void LeaderboardManager::RegisterBoards(BoardNames names)
{
    // A namer registered twice is kept once.
    if (std::ranges::find(BoardNamers(), names) == BoardNamers().end())
        BoardNamers().push_back(names);
}

bool LeaderboardManager::HasWaited(std::int64_t since, int LeaderboardConfig::* period) const
{
    // True from the very second the period is reached: with a last time of 100 and a period of 30,
    // from 130 on. Without a configuration the period is 0. A clock that has gone back gives a
    // negative difference, which counts as not waited.
    return SaturatedTimeDifference(ServerTime(), since) >= (config ? (*config).*period : 0);
}

// With createIfEmpty an absent board is added and named. An empty name never adds one, so callers
// still have to check for null.
LeaderboardModel* LeaderboardManager::GetLeaderboardModel(std::string_view leaderboardName, bool createIfEmpty)
{
    if (createIfEmpty && !leaderboardName.empty())
        leaderboardModelsByName[leaderboardName].leaderboardName = leaderboardName;
    return leaderboardModelsByName.Find(leaderboardName);
}

// Gives null for a type that was not registered.
LeaderboardScore LeaderboardManager::CreateLeaderboardScore(std::string_view scoreType)
{
    if (const auto* kind = Registry<LeaderboardScoreFactory>::Find(scoreType))
        return kind->create();
    Log::Warning("unknown score type: {}", scoreType);
    return nullptr;
}

// Falls back from the display name to the masked id, and to question marks when there is neither.
std::string LeaderboardManager::GetLeaderboardDisplayName(const PlayerLeaderboardEntry& entry)
{
    if (!entry.DisplayName.empty())
        return entry.DisplayName;
    if (entry.PlayFabId.empty())
        return "???";
    return StringUtil::Obfuscate(entry.PlayFabId, '*', ID_CHARACTERS_SHOWN, ID_CHARACTERS_SHOWN);
}

// While the session restarts the client would refuse a request, so the queues wait for it.
void LeaderboardManager::Update()
{
    if (!CanSend())
        return;
    // Done before the queues are looked at, so that a new player does not send the scores of the
    // one before.
    KeepScoresOf(PlayFabManager::instance().playFabId);
    // One item goes out at most for each kind of read in a call; the others wait for a later
    // Update.
    if (!m_traffic.globalGetQueue.empty() && CanGetGlobalLeaderboard())
        SendGlobalRead();
    if (!m_traffic.aroundPlayerQueue.empty() && CanGetAroundPlayerLeaderboard())
        SendAroundPlayerRead();
    if (!m_traffic.statisticUpdateQueue.empty() && CanUpdateLeaderboards())
        SendStatistics();
}

void LeaderboardManager::SendGlobalRead()
{
    // Taken off the queue before the reply is known, and nothing puts it back, so a read that
    // fails has to be queued again by whoever wants it.
    const LeaderboardQueueItem item = Dequeue(m_traffic.globalGetQueue);
    PlayFabManager::Run(&PlayFabManager::GetLeaderboard, item.leaderboardName, item.startPosition, item.maxResults,
                        LeaderboardCallback(this, &LeaderboardManager::OnGetGlobalLeaderBoardSuccess));
}

void LeaderboardManager::SendAroundPlayerRead()
{
    const LeaderboardQueueItem item = Dequeue(m_traffic.aroundPlayerQueue);
    PlayFabManager::Run(&PlayFabManager::GetLeaderboardAroundPlayer, item.leaderboardName, item.maxResults,
                        LeaderboardCallback(this, &LeaderboardManager::OnGetAroundPlayerLeaderBoardSuccess));
}

bool LeaderboardManager::CanSend() const
{
    const PlayFabManager& client = PlayFabManager::instance();
    return initialized && !BotController::IsRunning() && client.IsEnabled() && client.IsClientLoggedIn();
}

// Scores queued before a change of player are the one's who left, and would rank the one who came.
void LeaderboardManager::KeepScoresOf(const std::string& player)
{
    // Stores the new player and compares the old in one step; the same player changes nothing.
    // From A to B, A's lists are emptied and B's owed scores are loaded.
    if (std::exchange(m_traffic.scorer, player) == player)
        return;
    m_traffic.statisticUpdateQueue.clear();
    m_traffic.pendingStatisticUpdates.clear();
    TakeOwedFromDevice();
}

void LeaderboardManager::SendStatistics()
{
    KeepScoresOf(PlayFabManager::instance().playFabId);
    if (m_traffic.statisticUpdateQueue.empty())
        return;
    // Sent scores stay in the pending list until a success, so those of a failed send go out again
    // with the next one. New scores are added behind them, which keeps the oldest first.
    std::ranges::move(std::exchange(m_traffic.statisticUpdateQueue, {}),
                      std::back_inserter(m_traffic.pendingStatisticUpdates));
    PlayFabManager::Run(&PlayFabManager::UpdatePlayerStatistics, m_traffic.pendingStatisticUpdates,
                        Callback<>(this, &LeaderboardManager::OnUpdateLeaderboardsSuccess));
}

void LeaderboardManager::OnGetGlobalLeaderBoardSuccess(const std::string& leaderboardName,
                                                       const LeaderboardResult& result)
{
    // The board's model is made at its first reply, so null here means an empty name.
    LeaderboardModel* model = GetLeaderboardModel(leaderboardName, true);
    if (!model)
        return;
    // A reply without a list keeps the entries already shown, yet still restarts the wait and
    // tells the listeners.
    if (result.Leaderboard)
        model->globalEntries = *result.Leaderboard;
    else
        Log::Warning("Failed attempt to nullify globalEntries in {}", leaderboardName);
    m_traffic.lastGlobalGetTime = ServerTime();
    getGlobalLeaderboardSuccessCallbacks(leaderboardName);
}

void LeaderboardManager::OnGetAroundPlayerLeaderBoardSuccess(const std::string& leaderboardName,
                                                             const LeaderboardResult& result)
{
    LeaderboardModel* model = GetLeaderboardModel(leaderboardName, true);
    if (!model)
        return;
    if (result.Leaderboard)
        SetAroundPlayerEntries(*model, *result.Leaderboard);
    else
        Log::Warning("Failed attempt to nullify aroundPlayerEntries in {}", leaderboardName);
    // Set after the model is filled and before the listeners run, so a listener finds the new
    // entries and the restarted wait.
    m_traffic.lastAroundPlayerGetTime = ServerTime();
    getAroundPlayerLeaderboardSuccessCallbacks(leaderboardName);
}

void LeaderboardManager::OnUpdateLeaderboardsSuccess()
{
    std::vector<std::string> names;
    // Empties the pending list in the same step. CanUpdateLeaderboards lets no second update start
    // while one is in flight, so what is taken here is what was sent. A board may be named twice
    // when an older score was sent again.
    for (const StatisticUpdate& update : std::exchange(m_traffic.pendingStatisticUpdates, {}))
        names.push_back(update.StatisticName);
    m_traffic.lastStatisticUpdateTime = ServerTime();
    // With scores queued since the send, the key is left, as the device's copy may hold them too.
    if (const std::string owed = OwedKey(m_traffic.scorer);
        m_traffic.statisticUpdateQueue.empty() && LocalStorage::HasKey(owed))
    {
        // At a quit nothing else writes the preferences again, and the next launch would send them once more.
        LocalStorage::Delete(owed);
        LocalStorage::Save();
    }
    updateLeaderboardsSuccessCallbacks(names);
}
}
