#pragma once

#include "services/Database.h"
#include "services/backend/BackendTypes.h"

namespace landslide
{
// The local backend's tables. Every operation throws DatabaseError.
class BackendStore
{
public:
    // A way into an account.
    struct Login
    {
        std::string kind;
        std::string id;
    };

    explicit BackendStore(const std::filesystem::path& file);

    // Empty when no account has that login.
    std::string FindPlayer(const Login& login);
    std::string CreatePlayer(const Login& login, std::string_view loginName);
    void AddLogin(std::string_view player, const Login& login, std::string_view loginName);
    void RemoveLogin(std::string_view player, const Login& login);
    // The device's last login, while it still leads to a campaign.
    void RecordDeviceLogin(const Login& login);
    DeviceGuest FindDeviceLogin(std::string_view guestKind);
    AccountInfo GetAccount(std::string_view player);
    void SetDisplayName(std::string_view player, std::string_view name);

    UserDataResult GetUserData(std::string_view player);
    std::uint32_t UpdateUserData(std::string_view player, const BackendRecords& data,
                                 const std::vector<std::string>& keysToRemove = {}, const BackendEdits& edits = {});
    BackendRecords GetReadOnlyData(std::string_view player);
    void SetReadOnlyData(std::string_view player, std::string_view key, std::string_view value);

    // What the operator has set, over the shipped values.
    BackendRecords GetTitleData();
    void SetTitleData(std::string_view key, std::string_view value);

    // The device's clock, but never behind a time that the game has reached before, not even after a restart: a clock
    // set back and forward again would otherwise pay the same time away twice. While the device's clock is behind,
    // this one runs on at the real pace from the latest time it answered, as the game's time does. It is kept by the
    // next save. A calendar that is further ahead of the device's than the week of time away that the game pays at
    // most comes back to it at the first answer of an opening, by whole weeks, so that the resets keep their weekday
    // and hour, unless the device's clock is plainly wrong. The move is kept on record with that save.
    std::int64_t ServerTime();
    // How far that answer moved the calendar back: 0, or whole weeks.
    std::int64_t MovedBack() const { return m_move ? m_move->back : 0; }
    // Every move of the calendar kept so far, oldest first, and this opening's until a save keeps it.
    std::vector<CalendarMove> CalendarMoves();
    // The latest time reached at an earlier opening: 0 for none, and for one that no clock reaches.
    std::int64_t KeptTime();

    // A value that is no better than the player's best changes nothing. Of equal values, the earlier ranks higher.
    void UpdateStatistics(std::string_view player, const std::vector<StatisticUpdate>& updates);
    LeaderboardEntries GetLeaderboard(std::string_view statistic, int startPosition, int maxResults);
    LeaderboardEntries GetLeaderboardAround(std::string_view player, std::string_view statistic, int maxResults);

    Database database;

private:
    void MoveClockOn();
    void NoteBoot(std::int64_t device);
    bool DeviceSetBack(std::int64_t device) const;
    void MoveBackTo(std::int64_t device);
    // The kept clock notes where it leapt ahead, so that a move can tell what ran ahead with it.
    void NoteLeap(std::int64_t device);
    ClockLeap LeapPast(std::int64_t device) const;
    std::vector<ClockLeap> KeptLeaps();
    std::int64_t MovesMade();
    std::vector<CalendarMove> KeptMoves();
    // Each save carries the game's times, so it keeps the time reached for the next opening, and the move that the
    // times followed.
    void KeepTime();
    void SeatRivals(std::string_view statistic);
    std::optional<int> FindPosition(std::string_view player, std::string_view statistic);

    // The latest time reached, and the real time when it was.
    std::int64_t m_reached = 0;
    double m_reachedAt = 0;
    bool m_answered = false;
    std::optional<CalendarMove> m_move;
    bool m_moveKept = false;
    // Since the last move, the latest few.
    std::vector<ClockLeap> m_leaps;
    // The start of the machine, and how far the device's clock read ahead of the machine's at its first opening there.
    struct BootReading
    {
        std::string id;
        std::int64_t offset = 0;
    };
    BootReading m_boot;
};
}
