#pragma once

#include "engine/base/Math.h"
#include "engine/base/Signal.h"
#include "engine/json/Json.h"

namespace landslide
{
enum class BackendErrorCode
{
    ConnectionLost = 1,
    ServiceUnavailable = 2,
    NotLoggedIn = 3,
    InvalidRequest = 4,
    InvalidReply = 5,
    StorageFailure = 6,
    StorageUnreadable = 7,
    StorageFull = 8,
    StorageReadOnly = 9,
    StorageOutdated = 10,
    StorageDenied = 11,
    StorageFolderReadOnly = 12,
    StorageFolderGone = 13,
    SaveRefused = 14,
    StorageInUse = 15,
    AccountNotFound = 1001,
    LinkedAccountAlreadyClaimed = 1012,
    UserisNotValid = 1030,
    InvalidTicket = 1034,
    ExpiredAuthToken = 1153,
    InvalidBrimwellToken = 1176,
};
BOOST_DESCRIBE_ENUM(BackendErrorCode, ConnectionLost, ServiceUnavailable, NotLoggedIn, InvalidRequest, InvalidReply,
                    StorageFailure, StorageUnreadable, StorageFull, StorageReadOnly, StorageOutdated, StorageDenied,
                    StorageFolderReadOnly, StorageFolderGone, SaveRefused, StorageInUse, AccountNotFound,
                    LinkedAccountAlreadyClaimed, UserisNotValid, InvalidTicket, ExpiredAuthToken, InvalidBrimwellToken)

struct BackendError
{
    BackendErrorCode Error = BackendErrorCode::ServiceUnavailable;
    std::string ErrorMessage;
    int HttpCode = 400;
    std::string HttpStatus = "BadRequest";
};

// One of the two is called, later and between frames.
template<class Result>
struct Reply
{
    Callback<const Result&> onResult;
    Callback<const BackendError&> onError;
};

struct EmptyResult
{
};

using BackendRecords = StringMap<std::string>;
// Gives a record's new text from the one stored at the moment of the write (empty for none), or nothing to leave it as
// it is. It runs within the write, so that nothing that another writer stored just before is lost.
using RecordEdit = std::function<std::optional<std::string>(const std::string& stored)>;
using BackendEdits = StringMap<RecordEdit>;

struct AccountInfo
{
    std::string DisplayName;
    // Empty unless a publisher account is linked.
    std::string BrimwellName;
    // Unix seconds.
    std::int64_t FirstLogin = 0;
};

struct UserDataResult
{
    BackendRecords Data;
    std::uint32_t DataVersion = 0;
};

struct LoginResult
{
    std::string PlayFabId;
    bool NewlyCreated = false;
    AccountInfo Account;
    BackendRecords TitleData;
    UserDataResult UserData;
    BackendRecords UserReadOnlyData;
};

// Who played last on the device.
struct DeviceGuest
{
    // The guest's id, empty when the device cannot tell or played last as an account.
    std::string CustomId;
    // The publisher account's name, when the device played last as one: only signing in reaches its campaign.
    std::string AccountName;
    // All campaigns in the folder.
    int Campaigns = 0;
};

// A reading of the kept clock more than a week past the one before it: the device's clock set ahead, or a player away.
struct ClockLeap
{
    std::int64_t from = 0;
    std::int64_t to = 0;

    bool operator==(const ClockLeap&) const = default;
};
BOOST_DESCRIBE_STRUCT(ClockLeap, (), (from, to))

// The device's calendar brought back to its clock: from the time it had reached, by whole weeks. Every move stays on
// record, numbered from 1 in the order made, so that a save read at any later opening can follow those it missed.
struct CalendarMove
{
    static constexpr std::int64_t WEEK = std::int64_t{7} * 86400;

    std::int64_t from = 0;
    std::int64_t back = 0;
    std::int64_t number = 0;
    // The leap that put the calendar ahead of where the device's clock came back to: only what was written from its
    // end on ran ahead. None when the leap is not known, as for a move made before leaps were noted.
    ClockLeap leap;

    // Whether a clock could have made it: back by whole weeks, from and to readings that a clock holds.
    bool IsHeld() const
    {
        return back > 0 && back % WEEK == 0 && HeldReading(from) == from && back <= from + LATEST_READING;
    }
    // Whether its leap is none, or one that began the lead: from a reading within a week of where the calendar came
    // back to, or from none at all (0), on to one no later than where it had run to. A move that undoes a start's
    // first opening knows that opening's leap, which may be under a week when earlier starts brought the rest of the
    // lead, or come from no reading, as in a new folder.
    bool HoldsLeap() const
    {
        return leap == ClockLeap{} ||
               (leap.from >= 0 && leap.from <= SaturatedTimeSum(SaturatedTimeDifference(from, back), WEEK) &&
                leap.from < leap.to && leap.to <= from);
    }
    bool operator==(const CalendarMove&) const = default;
};
BOOST_DESCRIBE_STRUCT(CalendarMove, (), (from, back, number, leap))

struct StatisticUpdate
{
    std::string StatisticName;
    int Value = 0;

    bool operator==(const StatisticUpdate&) const = default;
};

struct PlayerLeaderboardEntry
{
    std::string DisplayName;
    std::string PlayFabId;
    // The leader's is 0.
    int Position = 0;
    int StatValue = 0;
};

using LeaderboardEntries = std::vector<PlayerLeaderboardEntry>;

struct LeaderboardResult
{
    std::optional<LeaderboardEntries> Leaderboard;
};

struct BrimwellCredentials
{
    std::string BrimwellId;
    std::string AuthTicket;
};
}
