#pragma once

#include "services/Database.h"
#include "services/backend/DeviceCalendar.h"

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
    // The calendar reads and writes through the store's database.
    BackendStore(const BackendStore&) = delete;
    BackendStore& operator=(const BackendStore&) = delete;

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

    // The calendar's answers, as DeviceCalendar gives them.
    std::int64_t ServerTime() { return m_calendar.ServerTime(); }
    std::int64_t MovedBack() const { return m_calendar.MovedBack(); }
    std::vector<CalendarMove> CalendarMoves() { return m_calendar.CalendarMoves(); }
    std::int64_t KeptTime() { return m_calendar.KeptTime(); }

    // A value that is no better than the player's best changes nothing. Of equal values, the earlier ranks higher.
    void UpdateStatistics(std::string_view player, const std::vector<StatisticUpdate>& updates);
    LeaderboardEntries GetLeaderboard(std::string_view statistic, int startPosition, int maxResults);
    LeaderboardEntries GetLeaderboardAround(std::string_view player, std::string_view statistic, int maxResults);

    Database database;

private:
    void SeatRivals(std::string_view statistic);
    std::optional<int> FindPosition(std::string_view player, std::string_view statistic);

    DeviceCalendar m_calendar;
};
}
