/*
 * Plays sign-ins, sign-outs, lost ids and failing requests through the running game, and checks
 * whose campaign is loaded at the end. A test seeds the backend's store or launches a guest,
 * queues a fault if it needs one, acts through the publisher or by tapping, and waits for the
 * session to be ready again. It then compares the client's player id, the counters in memory and
 * the records in the store. The counter "pies" marks each campaign, so its number tells which save
 * was loaded. A fault has to be queued before the action that meets it, and play counts as stored
 * only after a save.
 */
#include "core/time/TimeManager.h"
#include "engine/SystemInfo.h"
#include "politics/candidate/CandidateManager.h"
#include "session/platform/PlatformBindings.h"
#include "session/publisher/BrimwellManager.h"
#include "support/SessionTest.h"

namespace landslide
{
namespace
{
// The helpers both act and wait, so a test can look at the session as soon as one returns. Those
// that take or return a string id use the backend's player id, not the guest's own id that the
// device keeps under "guid".
class LoginTest : public SessionTest
{
public:
    // The publisher knows the player, and the backend knows only the guest.
    std::string PrepareSignedInGuest()
    {
        // The sign-in comes before any launch, so the first launch finds both a guest's id on the
        // device and a publisher that is signed in. Whether the guest is then linked or moved
        // depends on what the test adds to the store for account "1".
        const std::string guest = PrepareGuest({{"user", Campaign(R"({"counters": {"pies": 3}})")}});
        publisher().SignIn("Ada");
        return guest;
    }

    void SetTitleData(std::string_view key, std::string_view value)
    {
        // Callers use this both ahead of a launch and while the game runs, so the backend is made
        // ready here and not left to them.
        Prepare();
        backend().store().SetTitleData(key, value);
    }

    // Empty stands for no guest's id. The game removes the id once a guest's campaign belongs to
    // an account, so tests also wait on this as the sign that the move is over.
    static std::string Guid() { return LocalStorage::Get("guid", ""); }

    // A guest of its own, begun after the account's sign-out.
    void ExpectANewGuestBeside(const std::string& account)
    {
        // All three checks are needed: the login is a guest's, it is not the account's player, and
        // none of the account's play came along. The last one tells something only if the account
        // had pies, which is why callers start with 3.
        EXPECT_EQ(client().authContext, PlayFabManager::AuthContext::CustomId);
        EXPECT_NE(client().playFabId, account);
        EXPECT_EQ(users().GetCounter("pies"), 0);
    }

    // With the guest's id lost, the device's last login leads back to this player.
    void ExpectALostIdLeadsBack()
    {
        // Read before the restart, which logs in anew. Only the backend's note of the device's
        // last login can name the player after the id is deleted, so a guest has to have logged in
        // by then.
        const std::string player = client().playFabId;
        LocalStorage::Delete("guid");
        session().RestartSession();
        WaitForRestart();
        EXPECT_EQ(client().playFabId, player);
    }

    // A guest with some pies signs in, and the campaign moves to the account. Returns the campaign's player.
    std::string PlayAGuestThatSignsIn(int pies)
    {
        LaunchAndSettle();
        users().SetCounter("pies", pies);
        const std::string player = client().playFabId;
        publisher().SignIn("Ada");
        // Both copies of the guest's id have to go, the stored one and the client's. A test that
        // went on earlier could sign out or quit in the middle of the link. The player id was read
        // before the sign-in, as linking keeps it.
        PlayUntil([] { return Guid().empty() && client().customId.empty(); });
        return player;
    }

    // Answers the question of whose campaign it is by signing in as Ada.
    void SignInAtTheQuestion()
    {
        // The dialog has to be on screen already, and has to be the one whose accept button opens
        // the account window.
        Tap("ConfirmDialog/acceptButton");
        Tap("AccountWindow/nameField");
        Type("Ada");
        Tap("AccountWindow/signInButton");
        WaitUntilReady();
    }

    int PiesOf(std::string_view player)
    {
        // Reads the stored record, not the session's memory, so it also works for a player who is
        // not playing now. A player without a "user" record makes the lookup throw, so ask only
        // about one who has saved.
        return UserModel::Deserialize(backend().store().GetUserData(player).Data.at("user"))->counters.ValueOr("pies");
    }
};

// The pies trace the path: 3 are linked to the account, 10 are set but not saved, the sign-out
// writes them, the guest that follows has 0, and the second sign-in brings back 10.
TEST_F(LoginTest, SigningInKeepsTheCampaignAndSigningOutLeavesItWaiting)
{
    const std::string player = PlayAGuestThatSignsIn(3);

    Relaunch();
    EXPECT_EQ(client().playFabId, player);
    EXPECT_EQ(session().GetDisplayName(), "Ada");
    // Play since the last save goes with the player who signs out.
    users().SetCounter("pies", 10);

    publisher().SignOut();
    WaitForRestart();
    EXPECT_EQ(users().GetCounter("pies"), 0);

    // Lower case on purpose: the name has to lead to the same account as "Ada" did.
    publisher().SignIn("ada");
    WaitForRestart();
    EXPECT_EQ(client().playFabId, player);
    EXPECT_EQ(users().GetCounter("pies"), 10);
    // The game was launched twice, once in the helper and once by the relaunch. The restarts at
    // the sign-out and the sign-in are no new sessions to the player and add no event.
    EXPECT_EQ(backend().playerEvents.Read("player_started_session").size(), 2);
    EXPECT_EQ(backend().playerEvents.Read("player_started_session").at(0).at("Platform").as_string(),
              SystemInfo::OperatingSystem());
    // The account's token must not turn up in the log.
    EXPECT_EQ(CountLogged(BrimwellManager::instance().authToken), 0);
    // A change of account is no fault to tell the operator of.
    EXPECT_EQ(CountLogged("User is not set"), 0);
    EXPECT_EQ(CountLogged("already initialized"), 0);
}

// A score that waits for its turn at a sign-out is the leaving player's, and never ranks the player who comes next.
TEST_F(LoginTest, AScoreLeftWaitingAtASignOutNeverRanksTheNextPlayer)
{
    // With a wait of 2 seconds, the first score goes out at once and the second, won about half a
    // second later, is still waiting when the player signs out.
    SetContent("data/config/leaderboard.json", R"({"updateLeaderboardsWaitPeriod": 2})");
    SetContent("data/config/progression_leaderboard.json",
               R"({"leaderboardName": "career", "minLevelRequired": 1, "scoreType": "BaseLeaderboardScore"})");
    const std::string account = PlayAGuestThatSignsIn(3);
    // The rows around a player may hold others, so the player's own row is looked up by id. No row
    // counts as 0.
    const auto score = [this](const std::string& player)
    {
        const LeaderboardEntries rows = backend().store().GetLeaderboardAround(player, "career", 1);
        const auto own = std::ranges::find(rows, player, &PlayerLeaderboardEntry::PlayFabId);
        return own == rows.end() ? 0 : own->StatValue;
    };
    CandidateManager& candidate = CandidateManager::instance();
    candidate.GrantLevels(1);
    Save();
    Play(0.5);
    // Without a first score on the board the second would not have to wait, and the rest would
    // prove nothing.
    ASSERT_EQ(score(account), candidate.GetCandidateLevel());

    candidate.GrantLevels(1);
    // Read before the sign-out, as afterwards the manager holds the guest's level.
    const int level = candidate.GetCandidateLevel();
    publisher().SignOut();
    WaitForRestart();
    // Longer than the wait of 2 seconds, so a score that had survived the sign-out would be on the
    // board by now.
    Play(5);
    const std::string guest = client().playFabId;
    // Were the guest still the account, the last check would look at the account's own score.
    ASSERT_NE(guest, account);
    EXPECT_LT(score(guest), level);
}

// A save that fails at the sign-out is told of, as any other, and the new guest starts once the alert is closed.
TEST_F(LoginTest, ASignOutWhoseSaveFailsShowsTheStorageAlertFirst)
{
    const std::string account = PlayAGuestThatSignsIn(3);
    // These 10 are never written, as the next save fails. The store therefore still holds 3 at the
    // end.
    users().SetCounter("pies", 10);
    backend().faults.Fail("UpdateUserData", StorageFailure);
    publisher().SignOut();
    PlayUntil([&] { return IsShown("ConfirmDialog"); });
    // While the alert stands the session is still the account's: the change of player waits until
    // it is closed.
    EXPECT_EQ(client().playFabId, account);
    CloseAlert("StorageTrouble");
    WaitUntilReady();
    ExpectANewGuestBeside(account);
    EXPECT_EQ(PiesOf(account), 3);
}

// The sign-out's mark follows its save: a kill before the save is written leaves the account the device's last login.
TEST_F(LoginTest, ASignOutCutShortBeforeItsSaveLeadsBackToTheAccount)
{
    const std::string account = PlayAGuestThatSignsIn(3);
    // A stalled write gets no answer, so the sign-out stays between its save and its mark until
    // the kill.
    backend().faults.Stall("UpdateUserData");
    publisher().SignOut();
    Play(0.5);
    EXPECT_FALSE(LocalStorage::Get(SessionManager::SIGNED_OUT_KEY, false));
    Kill();
    BeginLaunch();
    // Waits for either outcome, so that a launch which wrongly starts a guest fails at the next
    // line and does not wait for a dialog that never comes.
    PlayUntil([&] { return GameManager::IsReady() || IsShown("ConfirmDialog"); });
    ASSERT_TRUE(IsShown("ConfirmDialog"));
    SignInAtTheQuestion();
    EXPECT_EQ(client().playFabId, account);
    EXPECT_EQ(users().GetCounter("pies"), 3);
}

// The sign-out is remembered until a guest's login has gone through, so a retry does not take the new guest's id for
// a lost one.
TEST_F(LoginTest, APlayerWhoSignsOutStartsAGuestUnaskedThoughTheFirstLoginFails)
{
    const std::string account = PlayAGuestThatSignsIn(3);
    // Queued before the sign-out, whose restart makes the guest's first login. It fails once, and
    // the login after the alert goes through.
    backend().faults.Fail("LoginWithCustomID", ConnectionLost);
    publisher().SignOut();
    CloseAlert("ConnectionError");
    WaitUntilReady();
    EXPECT_FALSE(IsShown("ConfirmDialog"));
    ExpectANewGuestBeside(account);

    // Once that guest is in, an id lost later leads back to the device's campaign again.
    ExpectALostIdLeadsBack();
}

// A player who closes the game at the failure's alert has signed out all the same.
TEST_F(LoginTest, ASignOutWhoseFirstLoginFailsIsKeptThroughARelaunch)
{
    const std::string account = PlayAGuestThatSignsIn(3);
    backend().faults.Fail("LoginWithCustomID", ConnectionLost);
    publisher().SignOut();
    // The game is quit with the alert still open, so no second login is tried in this run and the
    // next launch has to know of the sign-out by itself.
    PlayUntil([&] { return IsShown("AlertDialog"); });
    Quit();
    BeginLaunch();
    PlayUntil([&] { return GameManager::IsReady() || IsShown("ConfirmDialog"); });
    ASSERT_FALSE(IsShown("ConfirmDialog")) << TextOf("ConfirmDialog/titleText");
    ExpectANewGuestBeside(account);

    // That guest's login went through, so once its campaign is saved an id lost leads back to it.
    Save();
    ExpectALostIdLeadsBack();
}

// The account's campaign wins over the guest's that was begun after a sign-out, which stays in the file unreached.
TEST_F(LoginTest, SigningInAgainPlaysTheAccountsCampaignAndLeavesTheGuestsBehind)
{
    const std::string account = PlayAGuestThatSignsIn(3);
    publisher().SignOut();
    WaitForRestart();
    const std::string guest = client().playFabId;
    // Kept now because the sign-in removes it from the device, and the store is asked for it
    // later.
    const std::string guestId = Guid();
    users().SetCounter("pies", 5);
    Save();

    publisher().SignIn("Ada");
    // Being ready is not enough, as the guest's session is ready too until the sign-in restarts
    // it. The player id has to change as well.
    PlayUntil([&] { return client().playFabId != guest && GameManager::IsReady(); });
    PlayUntil([] { return Guid().empty(); });
    EXPECT_FALSE(IsShown("ConfirmDialog"));
    EXPECT_EQ(client().playFabId, account);
    EXPECT_EQ(users().GetCounter("pies"), 3);
    // The guest's id still finds its player in the store, with the 5 pies saved. Only the device
    // has forgotten it.
    EXPECT_EQ(backend().store().FindPlayer({"custom", guestId}), guest);
    EXPECT_EQ(PiesOf(guest), 5);

    // Signing out again starts yet another guest's campaign.
    publisher().SignOut();
    WaitForRestart();
    // The old guest's id is gone from the device, so this sign-out cannot lead back to it. A count
    // of 0 rules out both earlier campaigns, which hold 5 and 3.
    EXPECT_NE(client().playFabId, guest);
    EXPECT_EQ(users().GetCounter("pies"), 0);
}

// An account that another campaign holds is played from then on, and the guest's play since its last save is saved
// first, as at a sign-out: it stays the guest's, or becomes the account's when the account has no save of its own.
TEST_F(LoginTest, AGuestWhoSignsInToAnAccountThatIsAnothersSavesItsPlayFirst)
{
    // Else the sign-in's gift would save the campaign before the link.
    EditContent("data/config/brimwell.json", [](Json& config) { config.at("loginBonusItemName") = ""; });
    for (const bool accountSaved : {true, false})
    {
        SCOPED_TRACE(accountSaved);
        // Each round needs a store without the last round's players. The game is killed first, so
        // that it does not save into the emptied folder.
        Kill();
        std::filesystem::remove_all(DataFolder());
        std::filesystem::create_directories(DataFolder());
        LaunchAndSettle();
        const std::string guest = client().playFabId;
        users().SetCounter("pies", 3);
        Save();
        // Made while the guest plays, so the sign-in finds that the account belongs to another
        // player and cannot simply link it to the guest.
        const std::string account = backend().store().CreatePlayer({"brimwell", "1"}, "Ada");
        if (accountSaved)
            backend().store().UpdateUserData(account, {{"user", Campaign(R"({"counters": {"pies": 7}})")}});
        // Left unsaved: the guest's record holds 3 until the sign-in writes it. With a saved
        // account, 7 is played and the guest keeps 10. Without one, the 10 are carried into the
        // account and the guest's record holds 10 too.
        users().SetCounter("pies", 10);
        publisher().SignIn("Ada");
        PlayUntil([&] { return client().playFabId == account && GameManager::IsReady(); });
        EXPECT_EQ(users().GetCounter("pies"), accountSaved ? 7 : 10);
        EXPECT_EQ(PiesOf(guest), 10);
    }
}

// The account exists but has no record, so the guest's data is copied to the account's player,
// unlike an unknown account, which is linked to the guest's own player.
TEST_F(LoginTest, AGuestMovesIntoAnAccountThatHasNoSave)
{
    PrepareSignedInGuest();
    const std::string account = backend().store().CreatePlayer({"brimwell", "1"}, "Ada");
    Launch();
    EXPECT_EQ(client().playFabId, account);
    EXPECT_EQ(StoredCounter("pies"), 3);
    EXPECT_EQ(Guid(), "");
    // The key ends in the guest's id, here "guest", so the mark belongs to that one guest.
    EXPECT_TRUE(LocalStorage::Get("AnonGuidDataProcessedguest", false));
    EXPECT_EQ(backend().playerEvents.Read("player_migrated_anon_account").at(0).at("AnonGUID"), "guest");
}

// No player holds account "1" here, so nothing is copied: the guest's player gains the account and
// loses its custom id, and no migration is recorded.
TEST_F(LoginTest, AnUnknownAccountIsLinkedToTheGuests)
{
    const std::string guest = PrepareSignedInGuest();
    Launch();
    EXPECT_EQ(backend().store().FindPlayer({"brimwell", "1"}), guest);
    EXPECT_EQ(backend().store().FindPlayer({"custom", "guest"}), "");
    EXPECT_EQ(users().GetCounter("pies"), 3);
    EXPECT_TRUE(backend().playerEvents.Read("player_migrated_anon_account").empty());
}

TEST_F(LoginTest, NoFailureOfAMigrationCostsTheGuestsCampaign)
{
    PrepareSignedInGuest();
    backend().store().CreatePlayer({"brimwell", "1"}, "Ada");
    // Two steps fail once each, the guest's login and then the write into the account, and each
    // brings its own alert in that order.
    backend().faults.Fail("LoginWithCustomID", ConnectionLost);
    backend().faults.Fail("UpdateUserData", StorageFailure);
    BeginLaunch();
    for (const char* alert : {"ConnectionError", "StorageTrouble"})
    {
        CloseAlert(alert);
        // The id has to outlast each failure, as it is what leads the next try to the campaign. It
        // may go only after the account's record is written.
        EXPECT_EQ(Guid(), "guest");
        // Waits until the closed alert is gone, so that the next round does not take it for its
        // own.
        PlayUntil([&] { return !IsShown("AlertDialog"); });
    }
    WaitUntilReady();
    EXPECT_EQ(StoredCounter("pies"), 3);
}

TEST_F(LoginTest, AGuestWhosePreferencesAreLostGoesOnWithTheDevicesCampaign)
{
    AllowError("The preferences cannot be read");
    const std::filesystem::path preferences = DataFolder() / "preferences.json";
    const auto write = [&](std::string_view text) { std::ofstream(preferences) << text; };
    const std::vector<std::pair<std::string, std::function<void()>>> damages{
        {"empty", [&] { write(""); }},
        {"truncated", [&] { write(Asset::FromFile(preferences).Read().substr(0, 12)); }},
        {"garbage", [&] { write("\x89PNG\r\n"); }},
        {"a directory",
         [&]
         {
             // A directory cannot be made while the file has its name.
             std::filesystem::remove(preferences);
             std::filesystem::create_directory(preferences);
         }},
        {"deleted", [&] { std::filesystem::remove(preferences); }},
        {"a stranger's id", [&] { write(R"({"guid": "stranger"})"); }},
        {"deleted, with a backend from before the device's logins were kept",
         [&]
         {
             std::filesystem::remove(preferences);
             // With the device's logins gone too, all that is left to go by is that the store
             // holds a single campaign. This case comes last, so the ones before it still have the
             // logins.
             BackendStore(DataFolder() / "backend.sqlite").database.Run("DROP TABLE device_logins");
         }},
    };
    LaunchAndSettle();
    users().SetCounter("pies", 4);
    Save();
    const std::string player = client().playFabId;
    for (const auto& [damage, apply] : damages)
    {
        // The game is closed before the damage is done, as a running one could write its
        // preferences over it.
        Quit();
        apply();
        Launch();
        EXPECT_EQ(client().playFabId, player) << damage;
        EXPECT_EQ(users().GetCounter("pies"), 4) << damage;
        EXPECT_FALSE(IsShown("ConfirmDialog")) << damage;
    }
    // One line for each damage shows that every launch took this way back, and none found the
    // player by an id that was still there.
    EXPECT_EQ(CountLogged("the guest that this device played last goes on"), damages.size());
}

// Two campaigns and no recorded login leave nothing to tell which one is the player's, so the game
// has to ask.
TEST_F(LoginTest, AGuestWhoseIdIsLostIsAskedBeforeANewCampaignStartsBesideOthers)
{
    Prepare();
    for (const char* guest : {"first", "second"})
        backend().store().UpdateUserData(backend().store().CreatePlayer({"custom", guest}, ""),
                                         {{"user", Campaign(R"({"counters": {"pies": 3}})")}});
    BeginLaunch();
    PlayUntil([&] { return IsShown("ConfirmDialog"); });
    Tap("ConfirmDialog/cancelButton");
    PlayUntil([] { return Engine::Current().HasQuit(); });
    Kill();
    Prepare();
    // Closing the game at the question must not leave a third player behind.
    EXPECT_EQ(backend().store().database.Scalar("SELECT count(*) FROM players"), "2");

    BeginLaunch();
    PlayUntil([&] { return IsShown("ConfirmDialog"); });
    Tap("ConfirmDialog/acceptButton");
    WaitUntilReady();
    EXPECT_EQ(users().GetCounter("pies"), 0);
    const std::string player = client().playFabId;

    // The store now holds three campaigns, but the new guest's login was recorded, so a lost id is
    // no longer in doubt.
    LocalStorage::Delete("guid");
    Relaunch();
    EXPECT_EQ(client().playFabId, player);
    EXPECT_FALSE(IsShown("ConfirmDialog"));
}

TEST_F(LoginTest, AnAccountsCampaignWhosePreferencesAreLostIsReachedBySigningInAgain)
{
    const std::string player = PlayAGuestThatSignsIn(4);
    Save();
    // Overwrites the preferences only after the quit, and checks that the question names the
    // account. It is used for a file with an unknown id and for one with no id at all.
    const auto loseThePreferences = [&](std::string_view left)
    {
        Quit();
        std::ofstream(DataFolder() / "preferences.json") << left;
        BeginLaunch();
        PlayUntil([&] { return IsShown("ConfirmDialog"); });
        EXPECT_THAT(TextsIn(Find("ConfirmDialog")), testing::HasSubstr("Ada"));
    };

    loseThePreferences(R"({"guid": "stranger"})");
    Tap("ConfirmDialog/acceptButton");
    // Leaving the account window without signing in has to bring the question back, not start a
    // guest.
    PressBack();
    PlayUntil([&] { return IsShown("ConfirmDialog"); });
    SignInAtTheQuestion();
    EXPECT_EQ(client().playFabId, player);
    EXPECT_EQ(users().GetCounter("pies"), 4);
    EXPECT_FALSE(IsShown("ConfirmDialog"));
    EXPECT_EQ(Guid(), "");

    loseThePreferences("{}");
    // In this question the cancel button starts a new campaign, while in the one for an unknown
    // campaign it closes the game. The account's campaign stays in the store with its 4 pies.
    Tap("ConfirmDialog/cancelButton");
    WaitUntilReady();
    EXPECT_NE(client().playFabId, player);
    EXPECT_EQ(users().GetCounter("pies"), 0);
    EXPECT_EQ(PiesOf(player), 4);
}

// Such a file names no login that the device played last, but its one campaign can only be the account's.
TEST_F(LoginTest, AFileFromBeforeTheDevicesLoginsWhoseOneCampaignIsAnAccountsAsksToSignIn)
{
    Prepare();
    const std::string player = backend().store().CreatePlayer({"brimwell", "1"}, "Ada");
    backend().store().UpdateUserData(player, {{"user", Campaign(R"({"counters": {"pies": 4}})")}});
    BeginLaunch();
    PlayUntil([&] { return IsShown("ConfirmDialog"); });
    EXPECT_EQ(TextOf("ConfirmDialog/titleText"), Localize("ConfirmTitle_CampaignOfAccount"));
    SignInAtTheQuestion();
    EXPECT_EQ(client().playFabId, player);
    EXPECT_EQ(users().GetCounter("pies"), 4);
}

// The refusal of the user is treated like an unknown account: the guest is linked to it, its id
// goes from the device, and the player sees nothing of it.
TEST_F(LoginTest, AnInvalidUserIsLinkedWithoutAnAlert)
{
    PrepareSignedInGuest();
    backend().faults.Fail("LoginWithBrimwell", UserisNotValid);
    Launch();
    EXPECT_FALSE(IsShown("AlertDialog"));
    EXPECT_EQ(client().authContext, PlayFabManager::AuthContext::Brimwell);
    EXPECT_EQ(users().GetCounter("pies"), 3);
    EXPECT_EQ(Guid(), "");
}

TEST_F(LoginTest, ARefusedTokenOpensTheAccountWindowOverTheAlert)
{
    Prepare();
    // Signed in before the launch, so the launch tries the account's login and meets the fault.
    publisher().SignIn("Ada");
    backend().faults.Fail("LoginWithBrimwell", InvalidBrimwellToken);
    BeginLaunch();
    PlayUntil([&] { return IsShown("AccountWindow"); });
    // The window lies over the alert and has to be closed first.
    Tap("AccountWindow/closeButton");
    CloseAlert("ConnectionError");
    WaitUntilReady();

    // No fault is queued any more, so here the backend itself has to refuse the token.
    Complete(client().LoginWithBrimwell("1", "forged", true));
    EXPECT_EQ(client().loginError->Error, InvalidBrimwellToken);
}

// The first two codes only mean that the login is stale, so the session restarts without a word.
// The other two show an alert first.
TEST_F(LoginTest, AnExpiredSessionRestartsSilentlyAndOtherErrorsAskFirst)
{
    LaunchAndSettle();
    for (const BackendErrorCode code : {ExpiredAuthToken, InvalidTicket, AccountNotFound, StorageFailure})
    {
        // Never written, so a value of 0 afterwards proves that the restart loaded the stored
        // save.
        users().SetCounter("unsaved", 1);
        backend().faults.Fail("UpdateUserData", code);
        const Pending<> saved;
        session().SaveUserImmediately(saved.Resolver());
        if (code == ExpiredAuthToken || code == InvalidTicket)
            PlayUntil([] { return !GameManager::IsReady(); });
        else
            CloseAlert(code == StorageFailure ? "StorageTrouble" : "ConnectionError");
        WaitUntilReady();
        // The save's callback is dropped with the old session, and the new one must not believe
        // that a save is still under way.
        EXPECT_FALSE(saved.IsAnswered() || session().savingUser()) << EnumName(code);
        EXPECT_EQ(users().GetCounter("unsaved"), 0);
    }
}

TEST_F(LoginTest, ARetryableErrorIsTriedAgainAfterEachWaitUntilTheAttemptsRunOut)
{
    LaunchAndSettle();
    const int before = Writes();
    backend().faults.Fail("UpdateUserData", ServiceUnavailable, 3);
    const TaskHandle write = client().StartTask(client().UpdateUserData({{"note", "x"}}));
    // Seconds played and requests sent so far. The total time runs 0.9, 1.2, 2.9, 3.4 and 8.4, so
    // the second request goes out between 0.9 and 1.2 seconds and the third between 2.9 and 3.4.
    // None follows, though 5 more seconds pass.
    for (const auto& [seconds, sent] : {std::pair{0.9, 1}, {0.3, 2}, {1.7, 2}, {0.5, 3}, {5.0, 3}})
    {
        Play(seconds);
        EXPECT_EQ(Writes() - before, sent);
    }
    EXPECT_FALSE(write.IsRunning());
    EXPECT_EQ(client().updateUserData.error->Error, ServiceUnavailable);

    // Without any waits listed, a failed request is still tried again: two failures are followed
    // by a success.
    client().config->retryAttemptWaitPeriods.clear();
    backend().faults.Fail("UpdateUserData", ServiceUnavailable, 2);
    Complete(client().UpdateUserData({{"note", "x"}}));
    EXPECT_FALSE(client().updateUserData.error);
}

// The refusal must not clear the first request's pending state, or break its reply.
TEST_F(LoginTest, ASecondRequestOfAKindIsRefusedAndTheFirstStillEnds)
{
    LaunchAndSettle();
    ExpectError("Get server time request is already pending.");
    client().StartTask(client().GetServerTime());
    client().StartTask(client().GetServerTime());
    PlayUntil([] { return !client().getServerTime.IsPending(); });
    EXPECT_GT(client().serverTime, 0);
}

TEST_F(LoginTest, ALostReplyEndsInTheAlertAndTheSaveIsThere)
{
    LaunchAndSettle();
    users().SetCounter("pies", 2);
    // The write is done but its answer never comes. The session restarts after the alert and finds
    // the 2 pies, which shows that the save had reached the store.
    backend().faults.LoseReply("UpdateUserData");
    session().SaveUserImmediately();
    Play(29, 0.5);
    CloseAlert("ConnectionError");
    WaitUntilReady();
    EXPECT_EQ(users().GetCounter("pies"), 2);
}

TEST_F(LoginTest, AServerTimeReplyWithoutATimeEndsTheRequestAsAnError)
{
    LaunchAndSettle();
    // A missing field, a null, a list and a text in place of a number each have to end as an
    // invalid reply, with the request no longer pending.
    for (const char* reply : {"{}", "null", "[1]", R"({"serverTime": "soon"})"})
    {
        backend().serverFunctions["getServerTime"] = [=](auto&, auto&) { return ParseJson(reply); };
        Complete(client().GetServerTime());
        EXPECT_EQ(client().getServerTime.error.value().Error, InvalidReply) << reply;
    }
}

TEST_F(LoginTest, ComingBackTakesTheBackendsClock)
{
    LaunchAndSettle();
    // A server ahead of a slow device runs on from its time. Only one whose clock is the device's says that the device
    // is behind the campaign, and so pays no time away meanwhile.
    for (const bool deviceClock : {false, true})
    {
        Engine::Current().SetPaused(true);
        Frames(3);
        // Taken anew in each round, so the second round is again 1000 seconds ahead of the clock
        // that the first one left.
        const std::int64_t ahead = ServerTime() + 1000;
        backend().serverFunctions["getServerTime"] = [=](auto&, auto&)
        { return Json{{"serverTime", ahead}, {"deviceClock", deviceClock}}; };
        // Coming back from the pause is what asks the backend for its time. The clock jumps ahead
        // at once and, 10 seconds later, has run on by 10.
        Engine::Current().SetPaused(false);
        Frames(5);
        EXPECT_NEAR(ServerTime(), ahead, 1);
        Play(10);
        EXPECT_NEAR(ServerTime(), ahead + 10, 1) << deviceClock;
        EXPECT_EQ(IsShown("AlertDialog"), deviceClock);
    }
}

// The device has one calendar for all its players: an account saved a year ahead and opened launches after the clock
// was put right comes back as the guest's campaign did, and its countdowns keep what they had left.
TEST_F(LoginTest, AnAccountOpenedLaunchesAfterTheCalendarCameBackFollowsIt)
{
    constexpr int HOUR = 3600;
    const double now = date;
    date += 365 * 86400;
    const std::string account = PlayAGuestThatSignsIn(3);
    users().SetTimer("pie_baked", ServerTime() + HOUR);
    Save();
    publisher().SignOut();
    WaitForRestart();
    Save();
    Quit();

    date = now + HOUR;
    Launch();
    // The clock went 365 days ahead and came back. The calendar moves by whole weeks, and 365 days
    // hold 52 of them, which is 364 days.
    EXPECT_EQ(session().calendarMovedBack, 52 * 7 * 86400);
    // The account is opened one launch after the one that noted the move, so the move has to be
    // remembered by the device and not only by the guest's campaign.
    Relaunch(HOUR);
    publisher().SignIn("Ada");
    PlayUntil([&] { return client().playFabId == account && GameManager::IsReady(); });
    // The countdown was saved with an hour left on the calendar a year ahead. Moved with the
    // calendar, it still has that hour, give or take a minute.
    EXPECT_NEAR(users().GetTimer("pie_baked") - ServerTime(), HOUR, 60);
    EXPECT_LE(users().GetTimer(TimerKey::LAST_IDLE), ServerTime());
    EXPECT_EQ(session().calendarMovedBack, 52 * 7 * 86400);
}

TEST_F(LoginTest, APublisherThatNeverGetsReadyTimesOutIntoTheAlert)
{
    ExpectError("Brimwell API connection timed out after waiting for 10 seconds.");
    Prepare();
    // The start neither succeeds nor fails, so only the time limit can end the wait. It is
    // released after the alert, and the next try can go through.
    publisher().faults.Stall("Start");
    BeginLaunch();
    CloseAlert("ConnectionError");
    publisher().faults.Release("Start");
    WaitUntilReady();
}

TEST_F(LoginTest, APublisherThatFailedToStartIsStartedAgainAfterTheAlert)
{
    ExpectError("Brimwell API connection timed out after waiting for 10 seconds.");
    Prepare();
    // Here the start has failed for good, so waiting longer cannot help: the game has to call it
    // again after the alert.
    publisher().faults.Fail("Start", EmptyFault());
    BeginLaunch();
    CloseAlert("ConnectionError");
    WaitUntilReady();
}

TEST_F(LoginTest, MaintenanceStopsTheGameForAsLongAsItLasts)
{
    LaunchAndSettle();
    // Polled every second, so the running game soon sees the change.
    session().config->pollTitleDataPeriod = 1;
    SetTitleData("AppDown", "TRUE");
    CloseAlert("AppDown");
    PlayUntil([&] { return !IsShown("AlertDialog"); });
    // The alert has to come back while maintenance lasts. It is switched off before the second
    // alert is closed, so the check after that one lets the game start.
    PlayUntil([&] { return IsShown("AlertDialog"); });
    SetTitleData("AppDown", "false");
    CloseAlert("AppDown");
    WaitUntilReady();
}

TEST_F(LoginTest, AnOldBuildCannotGetPastTheUpdateAlert)
{
    // Version 1.9.3 is enough for a required 1.9, and the 99 asked of another platform does not
    // count.
    SetTitleData("ClientVersion", R"({"Android": {"version": "1.9"}, "WebGLPlayer": {"version": "99"}})");
    game().services().device.versionName = "1.9.3";
    LaunchAndSettle();

    session().config->pollTitleDataPeriod = 1;
    // Parts are compared as numbers: 10 is more than 9, so 1.9.3 is too old for 1.10, though as
    // text it would sort after it.
    SetTitleData("ClientVersion", R"({"Android": {"version": "1.10", "url": "https://example.org/update"}})");
    CloseAlert("AppUpdate");
    Play(1);
    CloseAlert("AppUpdate");
    EXPECT_EQ(game().services().device.lastOpenedUrl, "https://example.org/update");
}

TEST_F(LoginTest, GameParametersOverrideResourcesOnceExperimentsAreOn)
{
    SetTitleData("EnableABTesting", "true");
    // "colour" is in both sources and the parameter wins, "shape" is only in the resources, "size"
    // only in the parameters, and "other" in neither, so the caller's default is returned.
    // Parameters are flat, while resources nest their values under "variant".
    game().services().analytics.gameParameters["brimInitialization"] = {{"colour", "teal"}, {"size", 4}};
    publisher().resources = {{"colour", {{"variant", "orange"}}}, {"shape", {{"variant", "round"}}}};
    Launch();
    const BrimwellManager& manager = BrimwellManager::instance();
    EXPECT_EQ(manager.GetResourceAsString("colour", "variant"), "teal");
    EXPECT_EQ(manager.GetResourceAsString("shape", "variant"), "round");
    EXPECT_EQ(manager.GetResourceAsString("other", "variant", "plain"), "plain");
    EXPECT_EQ(manager.GetResourceAsInt("size", "variant"), 4);
    EXPECT_TRUE(game().services().analytics.events.Read("brimInitialization").at(0).contains("firstPlayTime"));
}

TEST_F(LoginTest, TheGameStartsWithoutExperimentsWhenTheirAnswerNeverComes)
{
    ExpectError("A/B tests are enabled");
    SetTitleData("EnableABTesting", "true");
    game().services().analytics.faults.LoseReply("brimInitialization");
    // Reaching the end of the launch is the check: a game that waited for the lost answer would
    // never get ready.
    Launch();
}

TEST_F(LoginTest, SigningInGrantsTheBonusOnce)
{
    LaunchAndSettle();
    BrimwellManager& manager = BrimwellManager::instance();
    // Nobody is signed in yet, so there is no bonus to give.
    EXPECT_FALSE(manager.TryGrantLoginBonusItem());
    publisher().SignIn("Ada");
    // Waits for the save as well, since the kill that follows keeps only what was written. The
    // next launch starts signed in, and the count of 1 shows that it gives no second bonus.
    PlayUntil([&] { return manager.HasLoginBonusItem() && !session().savingUser(); });
    Kill();
    Launch();
    EXPECT_EQ(users().GetUser()->items.ValueOr(BrimwellManager::instance().GetLoginBonusItemName()), 1);
}

IN_BOTH_LAYOUTS(AccountScreens);

TEST_P(AccountScreens, SignInAndOut)
{
    LaunchPastOpening();
    SessionManager::instance().DisplayUpdateDisplayNameConfirmationDialog();
    Play(1);
    Screenshot("account-invitation");
    Tap("FancyConfirmDialog/acceptButton");
    Tap("AccountWindow/nameField");
    // One letter is too short for a name, so the button stays off. The text typed next is added to
    // it and makes "Ada Ballot".
    Type("A");
    EXPECT_FALSE(Find("AccountWindow/signInButton").As<Button>().IsInteractable());
    Type("da Ballot");
    Screenshot("account-sign-in");
    Tap("AccountWindow/signInButton");
    PlayUntil([] { return PlayFabManager::instance().authContext == PlayFabManager::AuthContext::Brimwell; });

    BrimwellManager::instance().ShowRegistrationBox();
    EXPECT_EQ(TextOf("AccountWindow/nameLabel"), "Ada Ballot");
    Screenshot("account-signed-in");
    Tap("AccountWindow/signOutButton");
    // Gives the sign-out a few frames to begin, as the session might otherwise still count as
    // ready.
    Frames(3);
    WaitUntilReady();

    BrimwellManager::instance().ShowRegistrationBox();
    Screenshot("account-known-names");
    // A name used before on this device signs in with one tap, without typing.
    Tap("AccountWindow/knownAccount");
    PlayUntil([] { return BrimwellManager::instance().username == "Ada Ballot"; });
}

TEST_P(AccountScreens, CampaignNotFound)
{
    Prepare();
    for (const char* guest : {"first", "second"})
        game().services().backend.store().UpdateUserData(
            game().services().backend.store().CreatePlayer({"custom", guest}, ""),
            {{"user", Campaign(R"({"counters": {"pies": 3}})")}});
    BeginLaunch();
    PlayUntil([&] { return IsShown("ConfirmDialog"); });
    Play(1);
    ExpectTexts("ConfirmDialog", {{"titleText", "Whose Campaign Is It?"},
                                  {"messageText", Localize("ConfirmMessage_CampaignNotFound")},
                                  {"acceptButton", "Start anew"},
                                  {"cancelButton", "Close the game"}});
    // The check above takes its text from the same table as the dialog, so it would also pass on
    // wrong wording. This one holds the words themselves.
    EXPECT_THAT(TextOf("ConfirmDialog/messageText"), testing::HasSubstr("which campaign in this folder is yours"));
    Screenshot("campaign-not-found");
    Tap("ConfirmDialog/acceptButton");
    WaitUntilReady();
}

TEST_P(AccountScreens, CampaignOfAccount)
{
    Prepare();
    BackendStore& store = game().services().backend.store();
    store.UpdateUserData(store.CreatePlayer({"brimwell", "1"}, "Ada Ballot"),
                         {{"user", Campaign(R"({"counters": {"pies": 3}})")}});
    // The recorded login makes this the account's campaign in particular, so the dialog can name
    // the account and offer to sign in.
    store.RecordDeviceLogin({"brimwell", "1"});
    BeginLaunch();
    PlayUntil([&] { return IsShown("ConfirmDialog"); });
    Play(1);
    ExpectTexts("ConfirmDialog",
                {{"titleText", "Sign In to Go On"},
                 {"messageText", Localize("ConfirmMessage_CampaignOfAccount", {{"name", "Ada Ballot"}})},
                 {"acceptButton", "Sign in"},
                 {"cancelButton", "Start anew"}});
    EXPECT_THAT(TextOf("ConfirmDialog/messageText"), testing::HasSubstr("Sign in as Ada Ballot"));
    Screenshot("campaign-of-account");
    Tap("ConfirmDialog/acceptButton");
    Tap("AccountWindow/nameField");
    Type("Ada Ballot");
    Tap("AccountWindow/signInButton");
    WaitUntilReady();
}

TEST_P(AccountScreens, Achievements)
{
    LaunchPastOpening();
    PlatformBindings::ShowGameCenterAchievements();
    Screenshot("achievements-empty");
    Tap("AchievementsWindow/closeButton");
    Frames();
    EXPECT_FALSE(IsShown("AchievementsWindow"));

    // The back key goes to what is on top: the window, then the dialog under it, then the question of leaving.
    Tap("moreNav/button");
    Tap("MoreDialog/settingsButton");
    // Opened over the settings dialog, so that three things are stacked for the back key: the
    // window, the dialog and the game itself.
    PlatformBindings::ShowGameCenterAchievements();
    Play(0.5);
    ExpectBackCloses("AchievementsWindow", "GameSettingsDialog");
    PressBack();
    Play(0.5);
    EXPECT_FALSE(IsShown("GameSettingsDialog"));
    // One press closes one thing only. The question of leaving may come with the next press, when
    // nothing else is open.
    EXPECT_FALSE(IsShown("FancyConfirmDialog"));
    PressBack();
    Play(0.5);
    EXPECT_TRUE(IsShown("FancyConfirmDialog"));
}
}
}
