#pragma once

#include "core/storage/LocalStorage.h"
#include "core/time/TimeManager.h"
#include "services/LocalServices.h"
#include "session/SessionManager.h"
#include "session/backend/PlayFabManager.h"
#include "session/user/UserManager.h"
#include "support/GameTest.h"

namespace landslide
{
// A campaign's record as the game writes it, every field of the model there, with these in place of its own. Every
// campaign holds resources and timers.
inline std::string Campaign(std::string_view fields)
{
    Dictionary save = WriteJson(UserModel()).as_object();
    save["resources"] = {{"Points", "0"}};
    save["timers"] = {{TimerKey::CREATED_AT, static_cast<std::int64_t>(EngineTest::START_DATE)}};
    const Json given = ParseJson(fields);
    for (const auto& [key, value] : given.as_object())
        save[key] = value;
    return FormatJson(save);
}

// The game with a hand on its services, and on save timers that leave a test alone unless it asks for them.
class SessionTest : public GameTest
{
public:
    using enum BackendErrorCode;

    SessionTest()
    {
        SetContent("data/config/session.json", R"({"autoSavePeriod": 1000, "queueSavePeriod": 1000})");
        SetContent(
            "data/config/playfab.json",
            R"({"maxAttempts": 3, "retryAttemptWaitPeriods": [1, 2], "retryableErrorCodes": ["ServiceUnavailable"]})");
    }

    static SessionManager& session() { return SessionManager::instance(); }
    static PlayFabManager& client() { return PlayFabManager::instance(); }
    static UserManager& users() { return UserManager::instance(); }
    LocalBackend& backend() { return game().services().backend; }
    LocalPublisher& publisher() { return game().services().publisher; }

    BackendRecords StoredData() { return backend().store().GetUserData(client().playFabId).Data; }
    int StoredCounter(std::string_view counter, std::string_view key = "user")
    {
        return UserModel::Deserialize(StoredData().at(key))->counters.ValueOr(counter);
    }
    std::int64_t StoredTimer(std::string_view timer, std::string_view key = "user")
    {
        return UserModel::Deserialize(StoredData().at(key))->timers.ValueOr(timer);
    }
    int Writes() { return backend().faults.CountCalls("UpdateUserData"); }

    // What the guest finds at the next launch.
    std::string PrepareGuest(const BackendRecords& data)
    {
        Prepare();
        LocalStorage::Set("guid", "guest");
        const std::string player = backend().store().CreatePlayer({"custom", "guest"}, "");
        backend().store().UpdateUserData(player, data);
        return player;
    }

    void LaunchAndSettle()
    {
        LaunchPastOpening();
        PlayUntil([] { return !session().savingUser(); });
    }

    void Save()
    {
        session().SaveUserImmediately();
        PlayUntil([] { return !session().savingUser(); });
    }

    // Waits for the session's alert of that key, and closes it: a question, such as the storage's trouble, by its
    // answer that goes on.
    void CloseAlert(const std::string& key)
    {
        PlayUntil([&] { return IsShown("AlertDialog") || IsShown("ConfirmDialog"); });
        const std::string dialog = IsShown("AlertDialog") ? "AlertDialog" : "ConfirmDialog";
        EXPECT_THAT(TextsIn(Find(dialog)), testing::HasSubstr(Localize("AlertTitle_" + key)));
        EXPECT_FALSE(GameManager::IsReady());
        Play(0.5);
        Tap(dialog + (dialog == "AlertDialog" ? "/okButton" : "/acceptButton"));
    }

    void WaitForRestart()
    {
        PlayUntil([] { return !GameManager::IsReady(); });
        WaitUntilReady();
    }
};
}
