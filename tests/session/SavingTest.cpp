#include "core/time/TimeManager.h"
#include "economy/idle/IdleManager.h"
#include "economy/investments/InvestmentManager.h"
#include "economy/investments/InvestmentStats.h"
#include "economy/resources/ResourceManager.h"
#include "economy/stats/StatConstants.h"
#include "engine/Engine.h"
#include "engine/storage/Preferences.h"
#include "politics/candidate/CandidateManager.h"
#include "progression/ascension/AscensionManager.h"
#include "progression/retirement/RetirementManager.h"
#include "session/settings/UserGameSettingsManager.h"
#include "session/settings/views/GameSettingsDialog.h"
#include "shop/boxes/GachaBoxManager.h"
#include "support/FailingDisk.h"
#include "support/HeldDatabase.h"
#include "support/SessionTest.h"
#include "ui/dialogs/DialogManager.h"

#include <random>
#include <sqlite3.h>

namespace landslide
{
namespace
{
// Entries of the tests' own, some larger than the disk leaves room for.
[[maybe_unused]] const bool DECLARED = Preferences::Declare("moved", Preferences::Text(16)) &&
                                       Preferences::Declare("ballast", Preferences::Text(1 << 30)) &&
                                       Preferences::Declare("HasSeen_", Preferences::Number(0, 9), true) &&
                                       Preferences::Declare("LastSeen_", Preferences::Text(1 << 30), true);

using Files = std::map<std::string, std::string>;

// Every file below the folder but its logs, which tell what happened, by its name there, with what it holds.
Files StateIn(const std::filesystem::path& folder)
{
    Files files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (const auto name = std::filesystem::relative(entry.path(), folder);
            entry.is_regular_file() && *name.begin() != "logs")
            files[name] = Asset::FromFile(entry.path()).Read();
    return files;
}

std::vector<std::string> Changed(const Files& before, const Files& after)
{
    std::vector<std::string> changed;
    for (const auto& [name, content] : after)
        if (!before.contains(name) || before.at(name) != content)
            changed.push_back(name);
    for (const auto& [name, content] : before)
        if (!after.contains(name))
            changed.push_back(name + " (gone)");
    return changed;
}

// A campaign begun on the device more than a week ago, whose next launch notes the player as kept for three days and
// for seven.
void AgeTheCampaign()
{
    LocalStorage::SetTime(PlayFabManager::PLAYER_FIRST_LOGIN_TIMESTAMP, EngineTest::START_DATE - 8 * 86400);
}

struct SavingTest : SessionTest
{
    // A launch killed before, that stops on the Unreadable Save alert and is played past and quit, leaves every file.
    void ExpectAStoppedLaunchToChangeNoFile(std::string_view save = "")
    {
        Kill();
        const Files before = StateIn(DataFolder());
        BeginLaunch();
        CloseAlert("UnreadableSave");
        Play(5);
        Quit();
        EXPECT_THAT(Changed(before, StateIn(DataFolder())), testing::IsEmpty()) << save;
    }

    // A campaign a week old whose record is the one given: its launch stops, and the record stays as it was.
    void ExpectTheRecordToBeKept(const std::string& player, const std::string& record)
    {
        Prepare();
        AgeTheCampaign();
        backend().store().UpdateUserData(player, {{"user", record}});
        ExpectAStoppedLaunchToChangeNoFile(record);
        Prepare();
        EXPECT_EQ(backend().store().GetUserData(player).Data.at("user"), record);
    }
};

TEST_F(SavingTest, ANewGuestIsSavedAtOnceAndFindsTheCampaignAsItWasLeft)
{
    SetContent("data/users/default_new_user.json", R"({"counters": {"pies": 2}, "timers": {"stale": 5}})");
    Launch();
    EXPECT_EQ(session().loadContext, SessionManager::LoadContext::NewUser);
    EXPECT_EQ(StoredCounter("pies"), 2);
    EXPECT_EQ(users().GetTimer("stale"), 0);
    EXPECT_NEAR(users().GetTimer("createdAt"), START_DATE, 10);
    const std::string player = client().playFabId;

    users().SetCounter("pies", 7);
    Relaunch();
    EXPECT_EQ(client().playFabId, player);
    EXPECT_EQ(users().GetCounter("pies"), 7);

    users().SetCounter("pies", 8);
    Engine::Current().SetPaused(true);
    Frames(3);
    Kill();
    Launch();
    EXPECT_EQ(users().GetCounter("pies"), 8);
}

TEST_F(SavingTest, QueuedSavesArePutOffByEachCallAndHoldTheAutomaticOneBack)
{
    LaunchAndSettle();
    session().config->queueSavePeriod = 2;
    session().config->autoSavePeriod = 3;
    const int before = Writes();
    for (int call = 0; call < 3; ++call)
    {
        session().SaveUser();
        Play(1.5);
    }
    EXPECT_EQ(Writes(), before);
    Play(1);
    EXPECT_EQ(Writes(), before + 1);
    Play(2);
    EXPECT_EQ(Writes(), before + 1);
    Play(1);
    EXPECT_EQ(Writes(), before + 2);
}

TEST_F(SavingTest, ASaveBehindAPendingWriteKeepsItsCallbackAndWritesTheLatestState)
{
    LaunchAndSettle();
    backend().faults.Stall("UpdateUserData");
    const Pending<> first, second;
    session().SaveUserImmediately(first.Resolver());
    session().SaveUserImmediately(second.Resolver());
    Frames(5);
    users().SetCounter("pies", 3);
    EXPECT_FALSE(first.IsAnswered() || second.IsAnswered());

    backend().faults.Release("UpdateUserData");
    PlayUntil([&] { return first.IsAnswered() && second.IsAnswered(); });
    EXPECT_EQ(StoredCounter("pies"), 3);
    EXPECT_FALSE(session().savingUser());
}

TEST_F(SavingTest, OverlappingWritesEachEndOnTheirOwnReply)
{
    LaunchAndSettle();
    backend().faults.Delay("UpdateUserData", 2);
    const Pending<> slow, forced;
    session().SaveUserImmediately(slow.Resolver());
    session().SaveUserImmediately(forced.Resolver(), false, true);
    Play(1);
    EXPECT_TRUE(forced.IsAnswered());
    EXPECT_FALSE(slow.IsAnswered());
    EXPECT_TRUE(session().savingUser());
    PlayUntil([&] { return slow.IsAnswered(); });
}

TEST_F(SavingTest, TheSaveIsStillUnderWayWhileItsCallbackRuns)
{
    LaunchAndSettle();
    const auto seen = std::make_shared<std::optional<bool>>();
    session().SaveUserImmediately(Callback<>::Unowned([seen] { *seen = session().savingUser(); }));
    PlayUntil([&] { return seen->has_value(); });
    EXPECT_EQ(*seen, true);
    EXPECT_FALSE(session().savingUser());
}

TEST_F(SavingTest, QuittingWaitsForTheSaveButNotForEver)
{
    LaunchAndSettle();
    backend().faults.Delay("UpdateUserData", 2);
    session().SaveUserImmediately();
    users().SetCounter("pies", 4);
    Relaunch();
    EXPECT_EQ(users().GetCounter("pies"), 4);

    backend().faults.Stall("UpdateUserData");
    Quit();
}

TEST_F(SavingTest, ALegacySaveIsReadAndItsKeysGoInTheSessionAfter)
{
    PrepareGuest({{"counters", R"({"pies": 9})"}, {"tags", "{}"}});
    LaunchAndSettle();
    EXPECT_EQ(users().GetCounter("pies"), 9);
    Save();
    EXPECT_TRUE(StoredData().contains("counters"));

    Relaunch();
    Save();
    EXPECT_FALSE(StoredData().contains("counters") || StoredData().contains("tags"));
    EXPECT_EQ(StoredCounter("pies"), 9);
    EXPECT_EQ(backend().playerEvents.Read("player_migrated_to_single_key").at(0).at("KeysRemoved"),
              ParseJson(R"(["counters", "tags"])"));
}

// The launch that refuses it writes nothing at all to the backend's file, not even the time it reached.
// The operator is told what is wrong with it.
TEST_F(SavingTest, AModelThatCannotBeReadIsNeverOverwritten)
{
    const std::string player = PrepareGuest({});
    // As the launch that began the campaign noted it.
    backend().store().RecordDeviceLogin({"custom", "guest"});
    // The game never writes a model that holds nothing, so one that does is what is left of a save.
    for (
        const auto& [damaged, cause] :
        {std::pair<std::string, std::string>{R"({"counters": {"pies": )", "as it is not whole JSON (incomplete JSON)"},
         {R"({"counters": [1]})", "as counters: expected an object, found [1]"},
         {"null", "as it holds no campaign"},
         {R"({"resources": {"Points": 5}})", "as resources: a big integer must be written as a JSON string"},
         {R"({"ActiveContracts": 5})", "as ActiveContracts: expected a list, found 5"},
         {"", "as it holds nothing"},
         {" { } ", "as it holds nothing"},
         {R"({"foo": 1})", "as it holds nothing that the game keeps"},
         {R"({"resources": {}})", "as it holds nothing that the game keeps"},
         // Its text could not write out the digits, so no build of the game wrote it.
         {R"({"resources": {"Points": "1", "Gold": "9e2999"}})",
          "as resources: its numbers would make more than 48 digits in all"},
         {Campaign(fmt::format(R"({{"resources": {{"Points": "{}"}}}})", std::string(1'000'000, '7'))),
          R"(as resources: expected a whole number of at most 3000 digits, found "7777777777777777777777777777777777777777...")"}})
    {
        ExpectError("The saved game cannot be read, " + cause + "; it is left as it is.");
        ExpectTheRecordToBeKept(player, damaged);
    }
}

// Read on, such a record would start a campaign at level 0 with nothing, and write it over what was left of the save.
TEST_F(SavingTest, ARecordThatLacksWhatEveryCampaignHoldsIsNeverOverwritten)
{
    const std::string player = PrepareGuest({});
    backend().store().RecordDeviceLogin({"custom", "guest"});
    const auto misspelt = [](std::string_view key)
    {
        std::string save = Campaign(R"({"resources": {"Gold": "25"}, "counters": {"pies": 3}})");
        return save.replace(save.find(fmt::format(R"("{}")", key)) + 1, 1, "_");
    };
    const auto repeated = [](std::string_view once, std::string_view twice)
    {
        std::string save = Campaign(R"({"resources": {"Gold": "25"}, "counters": {"pies": 3}})");
        return save.replace(save.find(once), once.size(), twice);
    };
    for (const auto& [damaged, cause] :
         {std::pair<std::string, std::string>{R"({"gameSettings": {"muteBGM": true}})", R"(it lacks "resources")"},
          {R"({"flags": {"tutorial_done": true}})", R"(it lacks "resources")"},
          {R"({"resources": {"Points": "0"}})", R"(it lacks "selectedCandidate")"},
          {misspelt("resources"), R"(it lacks "resources")"},
          {misspelt("selectedCandidate"), R"(it lacks "selectedCandidate")"},
          {misspelt("flags"), R"(it lacks "flags" and holds "_lags")"},
          // The game writes null only for an optional field, and each of the three that every campaign holds with
          // something in it; a key that a parse keeps once is a save that lost the other.
          {Campaign(R"({"resources": null})"), R"(it holds null for "resources", which the game never writes)"},
          {Campaign(R"({"investments": null})"), R"(it holds null for "investments", which the game never writes)"},
          {Campaign(R"({"resources": {"Points": null}})"),
           R"(it holds null for "resources.Points", which the game never writes)"},
          {Campaign(R"({"gachaBoxes": {"box": {"pulledItems": {"hat": 2}}, "other": null}})"),
           R"(it holds null for "gachaBoxes.other", which the game never writes)"},
          {Campaign(R"({"timers": {}})"), R"(it holds nothing in "timers", which every campaign holds)"},
          {Campaign(R"({"selectedCandidate": {}})"),
           R"(it holds nothing in "selectedCandidate", which every campaign holds)"},
          {R"({"resources": {"Points": "9"}, )" + Campaign("{}").substr(1),
           R"(it holds "resources" twice in one record)"},
          {repeated(R"("pies":3)", R"("pies":3,"pies":4)"), R"(it holds "pies" twice in one record)"}})
    {
        SCOPED_TRACE(damaged);
        ExpectError(cause);
        ExpectTheRecordToBeKept(player, damaged);
    }

    // An event world is written only with the campaign's record, so it is what is left of a save that lost it. An
    // operator's gifts may reach a guest who has saved nothing yet, who begins a campaign.
    Prepare();
    backend().store().UpdateUserData(player, {{"001;a", Campaign("{}")}, {"inbox", R"({"items": {}})"}}, {"user"});
    ExpectError("its campaign's record is missing from the rest of its save");
    ExpectAStoppedLaunchToChangeNoFile();
    Prepare();
    EXPECT_FALSE(backend().store().GetUserData(player).Data.contains("user"));
    backend().store().UpdateUserData(player, {}, {"001;a"});
    LaunchAndSettle();
    EXPECT_EQ(session().loadContext, SessionManager::LoadContext::NewUser);
    EXPECT_TRUE(StoredData().contains("user"));
}

// The older form, a record for each field, is read with the same care: one that cannot be read, or that holds what the
// game never writes, would come back empty and be written over.
TEST_F(SavingTest, AnOlderSaveWithADamagedRecordIsNeverOverwritten)
{
    const std::string player = PrepareGuest({});
    backend().store().RecordDeviceLogin({"custom", "guest"});
    for (const auto& [record, text, cause] :
         {std::tuple<std::string, std::string, std::string>{"counters", R"({"pies": )",
                                                            R"(its record "counters" is not whole JSON)"},
          {"counters", "[1]", R"(its record "counters" cannot be read (expected an object, found [1]))"},
          {"counters", R"({"pies": 1, "pies": 2})", R"(its record "counters" holds "pies" twice)"},
          {"resources", "null", R"(it holds null for "resources", which the game never writes)"},
          {"resources", R"({"Points": null})", R"(its record "resources" holds null for "resources.Points")"},
          {"timers", "{}", R"(it holds nothing in "timers", which every campaign holds)"}})
    {
        SCOPED_TRACE(record + ": " + text);
        ExpectError(cause);
        AllowError("Failed to deserialize UserModel.counters");
        Prepare();
        AgeTheCampaign();
        backend().store().UpdateUserData(player, {}, {"counters", "resources", "timers"});
        backend().store().UpdateUserData(player, {{"tags", R"({"mood": "good"})"}, {record, text}});
        ExpectAStoppedLaunchToChangeNoFile(text);
        Prepare();
        EXPECT_EQ(backend().store().GetUserData(player).Data.at(record), text);
    }
}

// A folder written before the record of the calendar's moves gains its tables only once a save is written: a launch that
// stops on its damaged save leaves the file as it was. Mended, it plays and keeps them.
TEST_F(SavingTest, AnOlderFolderWithADamagedSaveIsLeftAsItWas)
{
    for (const std::vector<const char*>& older :
         {std::vector{"calendar"}, std::vector{"calendar", "calendar_moves", "clock"}})
    {
        SCOPED_TRACE(older.size());
        ExpectError("The saved game cannot be read");
        std::filesystem::remove_all(DataFolder());
        std::filesystem::create_directories(DataFolder());
        const std::string player = PrepareGuest({{"user", "null"}});
        backend().store().RecordDeviceLogin({"custom", "guest"});
        AgeTheCampaign();
        for (const char* table : older)
            backend().store().database.Run(fmt::format("DROP TABLE {}", table).c_str());
        ExpectAStoppedLaunchToChangeNoFile();

        Prepare();
        Database(DataFolder() / LocalBackend::FILE_NAME, "")
            .Run("UPDATE user_data SET value = ? WHERE player = ?", {Campaign(R"({"counters": {"pies": 3}})"), player});
        Launch();
        EXPECT_EQ(users().GetCounter("pies"), 3);
        users().SetCounter("pies", 4);
        Quit();
        EXPECT_EQ(Database(DataFolder() / LocalBackend::FILE_NAME, "").Scalar("SELECT moves FROM calendar"), "0");
        Launch();
        EXPECT_EQ(users().GetCounter("pies"), 4);
        Kill();
    }
}

// Such values would hang the boot in a goal of millions of digits, overflow a level's sum, or a clock's.
TEST_F(SavingTest, AModelWithValuesThatNoPlayReachesIsNeverOverwritten)
{
    AllowError("which no play reaches");
    const std::string player = PrepareGuest({});
    backend().store().RecordDeviceLogin({"custom", "guest"});
    for (const std::string_view fields :
         {R"({"selectedCandidate": {"alignment": "city", "gender": "male", "level": 10000000}})",
          R"({"selectedCandidate": {"alignment": "city", "gender": "male", "level": 2147483647}})",
          R"({"counters": {"politician_paige_turner_level": 2147483647}})", R"({"resources": {"Points": "-5"}})",
          R"({"timers": {"timeTravel": 9223372036854775807}})", R"({"timers": {"timeTravel": -2147483648}})",
          R"({"timers": {"reset_offshore_account": -9223372036854775808}})",
          R"({"spells": {"poll": {"endTimes": [9223372036854775807]}}})",
          R"({"investments": {"lemonade_stand": {"amount": 1, "productionTime": 1e308}}})",
          R"({"resourceGenerators": {"Event": {"generatorTime": "Infinity"}}})",
          R"({"bankAccounts": {"banked_premium": "-120"}})", R"({"pendingPull": {"box": 2147483647}})"})
    {
        const std::string impossible = Campaign(fields);
        SCOPED_TRACE(impossible);
        ExpectTheRecordToBeKept(player, impossible);
    }
}

TEST_F(SavingTest, ALateCampaignLoadsWithItsLevelsAndAmounts)
{
    const std::string points(MOST_JSON_DIGITS, '7');
    PrepareGuest({{"user", Campaign(fmt::format(R"({{"selectedCandidate": {{"alignment": "city", "gender": "male",
        "level": 150}}, "resources": {{"Points": "{}"}}, "counters": {{"politician_paige_turner_level": 12}}}})",
                                                points))}});
    LaunchAndSettle();
    EXPECT_EQ(CandidateManager::instance().GetCandidateLevel(), 150);
    EXPECT_EQ(ResourceManager::instance().GetResource("Points").ToString(), points);
    EXPECT_EQ(users().GetCounter("politician_paige_turner_level"), 12);
}

// Each save of this campaign holds every amount and count that play adds to at or just below the top of its range, and
// a floor's time just below the most it holds: what a pull, a collect, a warp and time away add to them stops there.
void FillToTheTop(UserModel& user, std::mt19937& random)
{
    const auto below = [&](std::int64_t top)
    { return top - std::uniform_int_distribution<std::int64_t>(0, 3)(random); };
    const auto most = [&]
    {
        const char last = static_cast<char>('9' - std::uniform_int_distribution<int>(0, 3)(random));
        return BigInteger::ParseOrZero(std::string(MOST_JSON_DIGITS - 1, '9') + last);
    };
    constexpr int MOST = std::numeric_limits<int>::max();
    for (const char* resource : {"Points", "Premium", "Prestige"})
    {
        user.resources[resource] = most();
        user.savedStats[std::string(StatConstants::PRE_RESOURCE) + resource];
    }
    for (auto& [name, stat] : user.savedStats)
        for (BigInteger* window : {&stat.game, &stat.life, &stat.lifeMax, &stat.all, &stat.allMax, &stat.daily})
            *window = random() % 2 ? most() : -most();
    user.bankAccounts["banked_premium"] = most();
    user.selectedCandidate.progress = most();
    for (const auto& [name, floor] : InvestmentManager::instance().investmentConfigsByName)
        user.investments[name] = {static_cast<int>(below(CoefficientConfig::TABLE_SIZE)),
                                  SavedRanges::MOST_CYCLE_SECONDS * (1 - static_cast<float>(random() % 3) / 1e6f)};
    for (const char* box : {"founders_box", "politician_box_common"})
    {
        GachaBoxModel& saved = user.gachaBoxes[box];
        saved.pulledItemsRewardCount = saved.pulledResourcesRewardCount = static_cast<int>(below(MOST));
        user.pendingPull[box] = static_cast<int>(below(SavedRanges::MOST_PENDING_PULLS));
    }
    for (auto& [name, count] : user.items)
        count = static_cast<int>(below(MOST));
    user.welcomeBackOffer = {most(), static_cast<int>(below(MOST))};
    user.timeAwayBeforePrize = {{ServerTime() - 7200, ServerTime() - 3600, most()}};
}

// What play adds to a saved number stops at the top of its range, so that no save that loads is refused at its next
// write: seeded saves at and near every top, loaded, pulled from, collected, warped and left for a while, save again.
TEST_F(SavingTest, ASaveThatLoadsAlwaysSavesAgain)
{
    LaunchAndSettle();
    for (const unsigned seed : {1U, 2U, 3U})
    {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        FillToTheTop(*users().GetUser(), random);
        Relaunch(3600 + seed);
        GachaBoxManager& boxes = GachaBoxManager::instance();
        for (const char* box : {"founders_box", "politician_box_common"})
            boxes.PullGachaBox(boxes.GetGachaBoxConfig(box), 1, false, false);
        for (const auto& [name, floor] : InvestmentManager::instance().investmentConfigsByName)
            if (InvestmentBonusStat* income = InvestmentManager::GetBonusStat(name))
                income->ApplyInvestmentBonusByCollect();
        IdleManager::instance().ProcessTimeWarp(std::numeric_limits<int>::max(), false);
        users().SetPendingPull("founders_box", std::numeric_limits<int>::max());
        Play(2);
        Save();
        const std::shared_ptr<UserModel> stored = UserModel::TryDeserialize(StoredData().at("user"));
        ASSERT_TRUE(stored);
        EXPECT_EQ(session().reachable.FindUnreachable(*stored), "");
        EXPECT_EQ(stored->resources["Points"].ToString(), std::string(MOST_JSON_DIGITS, '9'));
    }
}

// An empty file is a database with nothing in it, but not where the preferences name a guest who played there, nor an
// account signed in there.
TEST_F(SavingTest, ADatabaseThatCannotBeOpenedIsLeftUntouched)
{
    for (const bool signedIn : {false, true})
        for (const std::string& content : {std::string(4096, 'x'), std::string()})
        {
            SCOPED_TRACE(content.size());
            std::filesystem::remove_all(DataFolder());
            std::filesystem::create_directories(DataFolder());
            Prepare();
            if (signedIn)
                publisher().SignIn("Ada");
            LaunchAndSettle();
            Quit();
            for (const char* journal : {"backend.sqlite-wal", "backend.sqlite-shm"})
                std::filesystem::remove(DataFolder() / journal);
            std::ofstream(DataFolder() / "backend.sqlite") << content;
            const Files before = StateIn(DataFolder());
            BeginLaunch();
            CloseAlert("UnreadableSave");
            Quit();
            EXPECT_THAT(Changed(before, StateIn(DataFolder())), testing::IsEmpty());
        }

    // Killed at its first opening, a new folder holds an empty file and names nobody.
    std::filesystem::remove_all(DataFolder());
    std::filesystem::create_directories(DataFolder());
    std::ofstream(DataFolder() / "backend.sqlite").close();
    LaunchAndSettle();
    EXPECT_EQ(session().loadContext, SessionManager::LoadContext::NewUser);
}

// A second copy may start in a new folder under the old name of the one that this copy holds: this copy's saves, its
// preferences and its logs still go to the folder that it holds, and nothing into the new one.
TEST_F(SavingTest, TheGameWritesOnlyInTheFolderThatItHoldsWhereverThatIsMoved)
{
    LaunchAndSettle();
    const std::filesystem::path moved = DataFolder().string() + "-moved";
    std::filesystem::rename(DataFolder(), moved);
    std::filesystem::create_directory(DataFolder());
    for (const char* file : {"preferences.json", "backend.sqlite-wal"})
        std::ofstream(DataFolder() / file) << "the other copy's";
    users().SetCounter("pies", 5);
    Save();
    LocalStorage::Set("moved", "kept");
    Quit();
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder()))
        found.push_back(entry.path().filename().string() + ": " + Asset::FromFile(entry.path()).Read());
    EXPECT_THAT(found, testing::UnorderedElementsAre("preferences.json: the other copy's",
                                                     "backend.sqlite-wal: the other copy's"));

    std::filesystem::remove_all(DataFolder());
    std::filesystem::rename(moved, DataFolder());
    LaunchAndSettle();
    EXPECT_EQ(users().GetCounter("pies"), 5);
    EXPECT_EQ(LocalStorage::Get("moved", ""), "kept");
}

class StorageTroubleTest : public SavingTest
{
public:
    // Waits for the alert that names the cause, ends the trouble as a player would, and closes it.
    void CloseStorageAlert(const std::string& cause, const std::function<void()>& mend = {})
    {
        PlayUntil([&] { return IsShown("ConfirmDialog"); });
        EXPECT_THAT(TextsIn(Find("ConfirmDialog")), testing::HasSubstr(Localize("StorageTrouble_" + cause)));
        if (mend)
            mend();
        CloseAlert("StorageTrouble");
    }

    std::function<void()> Run(const char* statement)
    {
        return [this, statement] { backend().store().database.Run(statement); };
    }
};

TEST_F(StorageTroubleTest, StorageThatCannotWriteNamesTheCauseKeepsTheSaveAndTriesAgain)
{
    const std::vector<std::tuple<const char*, const char*, const char*>> troubles{
        {"PRAGMA max_page_count = 1", "PRAGMA max_page_count = 1000000", "StorageFull"},
        {"PRAGMA query_only = ON", "PRAGMA query_only = OFF", "StorageReadOnly"},
    };
    LaunchAndSettle();
    users().SetCounter("pies", 3);
    Save();
    for (const auto& [trouble, mend, cause] : troubles)
    {
        backend().store().database.Run(trouble);
        // Large enough to need pages that the file does not have yet.
        users().SetCounter(std::string(20'000, 'p'), 1);
        session().SaveUserImmediately();
        CloseStorageAlert(cause, Run(mend));
        WaitUntilReady();
        EXPECT_EQ(users().GetCounter("pies"), 3) << cause;
        users().SetCounter("pies", 4);
        Save();
        EXPECT_EQ(StoredCounter("pies"), 4) << cause;
        users().SetCounter("pies", 3);
        Save();
    }
}

// The storage is sound: the alert names the program that holds the file, and the save goes through once it lets go.
TEST_F(StorageTroubleTest, ASaveThatAnotherProgramHoldsUpSaysSo)
{
    AllowError("UpdateUserData");
    LaunchAndSettle();
    users().SetCounter("pies", 3);
    Save();
    std::optional<HeldDatabase> other(std::in_place, DataFolder() / "backend.sqlite");
    users().SetCounter("pies", 4);
    session().SaveUserImmediately();
    PlayUntil([&] { return IsShown("ConfirmDialog"); });
    EXPECT_THAT(TextsIn(Find("ConfirmDialog")),
                testing::Not(testing::HasSubstr(Localize("StorageTrouble_StorageFailure"))));
    CloseStorageAlert("StorageInUse", [&] { other.reset(); });
    WaitUntilReady();
    users().SetCounter("pies", 5);
    Save();
    EXPECT_EQ(StoredCounter("pies"), 5);
}

TEST_F(StorageTroubleTest, AtLaunchItIsNoUnreadableSave)
{
    // The first reader of a save grows the memory beside its journal, which a full disk refuses.
    for (const bool saved : {false, true})
    {
        if (saved)
        {
            PrepareGuest({{"user", Campaign(R"({"counters": {"pies": 3}})")}});
            Kill();
        }
        FailingDisk disk(SQLITE_FULL, ENOSPC);
        BeginLaunch();
        CloseStorageAlert("StorageFull", [&] { disk.Heal(); });
        WaitUntilReady();
        EXPECT_EQ(users().GetCounter("pies"), saved ? 3 : 0);
        Kill();
    }
    std::filesystem::remove_all(DataFolder());
    std::filesystem::create_directories(DataFolder());

    // The login notes the device's guest, which a file that may only be read refuses.
    PrepareGuest({{"user", Campaign(R"({"counters": {"pies": 3}})")}});
    backend().store().database.Run("PRAGMA query_only = ON");
    BeginLaunch();
    CloseStorageAlert("StorageReadOnly", Run("PRAGMA query_only = OFF"));
    WaitUntilReady();
    EXPECT_EQ(users().GetCounter("pies"), 3);
    Kill();

    // As a file that belongs to another user is.
    {
        FailingDisk disk(SQLITE_OK);
        disk.RefuseOpening(EACCES);
        BeginLaunch();
        CloseStorageAlert("StorageDenied", [&] { disk.Heal(); });
        WaitUntilReady();
        EXPECT_EQ(users().GetCounter("pies"), 3);
    }
    Kill();

    const std::filesystem::path file = DataFolder() / "backend.sqlite";
    std::filesystem::remove(file);
    Database(file, "CREATE TABLE players (id TEXT PRIMARY KEY, first_login INTEGER NOT NULL);"
                   "INSERT INTO players VALUES ('elder', 1);");
    BeginLaunch();
    // Trying again cannot help with such a file, so the alert says what can.
    PlayUntil([&] { return IsShown("ConfirmDialog"); });
    EXPECT_THAT(TextsIn(Find("ConfirmDialog")),
                testing::AllOf(testing::HasSubstr("update the game"),
                               testing::HasSubstr("close the game and move the folder aside"),
                               testing::Not(testing::HasSubstr("try again"))));
    CloseStorageAlert("StorageOutdated");
    CloseStorageAlert("StorageOutdated");
    Quit();
    EXPECT_EQ(Database(file, "").Scalar("SELECT id FROM players"), "elder");
}

// What the game would write there is lost with the folder, so the player is told at once, before the game is closed,
// and at each try after it.
TEST_F(StorageTroubleTest, AFolderDeletedWhileTheGameRunsIsToldAtTheNextSave)
{
    LaunchAndSettle();
    std::filesystem::remove_all(DataFolder());
    users().SetCounter("pies", 3);
    session().SaveUserImmediately();
    PlayUntil([&] { return IsShown("ConfirmDialog"); });
    EXPECT_THAT(TextsIn(Find("ConfirmDialog")), testing::Not(testing::HasSubstr(Localize("StorageKept"))));
    CloseStorageAlert("StorageFolderGone", [] { EXPECT_EQ(users().GetCounter("pies"), 3); });
    CloseStorageAlert("StorageFolderGone");
    Quit();
}

// The campaign's save fits where the preferences do not. The player is told once when their writes begin to fail, not
// again while the disk stays full, and once more when they fail again after one was written.
TEST_F(StorageTroubleTest, PreferencesThatDoNotFitAreToldOncePerFailureAndKeptUntilThereIsRoom)
{
    LaunchAndSettle();
    Save();
    const std::filesystem::path file = DataFolder() / "preferences.json";
    std::uintmax_t largest = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(DataFolder()))
        largest = std::max(largest, entry.is_regular_file() ? entry.file_size() : 0);
    // Room for the backend's files to grow, but not for the preferences.
    const std::uintmax_t room = largest + 1'000'000;
    const std::string large(room, 'x');
    const std::string seen = LocalStorage::GetHasSeenKey("pies");
    const std::string kept = LocalStorage::GetLastSeenKey("pies");
    for (const int failure : {1, 2})
    {
        const std::string before = Asset::FromFile(file).Read();
        {
            FullDisk disk(room);
            LocalStorage::Set(kept, large + std::to_string(failure));
            CloseStorageAlert("StorageFull");
            WaitUntilReady();
            LocalStorage::SetInt(seen, failure);
            users().SetCounter("pies", failure);
            Save();
            Play(5);
            EXPECT_FALSE(IsShown("AlertDialog") || IsShown("ConfirmDialog")) << failure;
            EXPECT_EQ(StoredCounter("pies"), failure);
            EXPECT_EQ(Asset::FromFile(file).Read(), before) << failure;
        }
        ASSERT_TRUE(LocalStorage::Save());
    }
    Preferences::Open(file);
    EXPECT_EQ(LocalStorage::Get(kept, ""), large + "2");
    EXPECT_EQ(LocalStorage::Get(seen, 0), 2);
}

// A window shows what it held when it opened: left open across the reload, it would show the play that the save lost,
// here Swipe navigation turned on, where the campaign loaded again has it off.
TEST_F(StorageTroubleTest, NoWindowOutlivesTheRestart)
{
    LaunchAndSettle();
    UserGameSettingsManager& settings = UserGameSettingsManager::instance();
    ASSERT_TRUE(settings.disableSwipe());
    DialogManager::instance().StackDialog<GameSettingsDialog>();
    Play(0.4);
    Tap("GameSettingsDialog/disableSwipeBtn");
    ASSERT_FALSE(settings.disableSwipe());
    backend().faults.Fail("UpdateUserData", StorageFull);
    session().SaveUserImmediately();
    CloseStorageAlert("StorageFull");
    WaitUntilReady();
    Play(1);
    EXPECT_TRUE(settings.disableSwipe());
    EXPECT_FALSE(IsShown("GameSettingsDialog"));
    EXPECT_FALSE(DialogManager::instance().HasActiveDialog());
}

// A retirement and an ascension write the preferences as they begin, and then their save. On a full disk both fail,
// and the one alert tells of both: once there is room, the restart writes the preferences too, and no second alert
// restarts the session again.
TEST_F(StorageTroubleTest, PreferencesRefusedWithTheSaveOfARetirementOrAnAscensionAreToldOnce)
{
    SetContent("data/config/ascension.json", R"({"minEnableLevel": 2, "minUnlockLevel": 4,
        "firstTimeResourceBonusMultiplier": 10, "requiredLevelBase": 6, "requiredLevelGrowth": 25,
        "resourceTypesToReset": ["Points", "Prestige"]})");
    LaunchAndSettle();
    std::uintmax_t largest = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(DataFolder()))
        largest = std::max(largest, entry.is_regular_file() ? entry.file_size() : 0);
    // More than the room that the disk leaves, which the backend's files fit in.
    const std::uintmax_t room = largest + 1'000'000;
    LocalStorage::Set("ballast", std::string(room, 'x'));
    for (const std::function<void()>& leave : {std::function<void()>([] { RetirementManager::instance().Retire(); }),
                                               std::function<void()>([] { AscensionManager::instance().Ascend(); })})
    {
        CandidateManager::instance().GrantLevels(7);
        Save();
        const int alerts = CountLogged("Stopped for the alert");
        std::optional<FullDisk> disk(room);
        backend().faults.Fail("UpdateUserData", StorageFull);
        leave();
        CloseStorageAlert("StorageFull", [&] { disk.reset(); });
        WaitUntilReady();
        Play(5);
        EXPECT_FALSE(IsShown("AlertDialog") || IsShown("ConfirmDialog"));
        EXPECT_EQ(CountLogged("Stopped for the alert") - alerts, 1);
        EXPECT_FALSE(Preferences::Failure());
    }
}

// While the disk stays full, the preferences that keep failing after the restart are what the alert told of already.
TEST_F(StorageTroubleTest, PreferencesToldOfWithTheSaveAreNoNewsAfterTheRestart)
{
    LaunchAndSettle();
    std::uintmax_t largest = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(DataFolder()))
        largest = std::max(largest, entry.is_regular_file() ? entry.file_size() : 0);
    const std::uintmax_t room = largest + 1'000'000;
    LocalStorage::Set("ballast", std::string(room, 'x'));
    CandidateManager::instance().GrantLevels(7);
    Save();
    const int alerts = CountLogged("Stopped for the alert");
    {
        const FullDisk disk(room);
        backend().faults.Fail("UpdateUserData", StorageFull);
        RetirementManager::instance().Retire();
        CloseStorageAlert("StorageFull");
        WaitUntilReady();
        Play(5);
        EXPECT_TRUE(Preferences::Failure());
        EXPECT_FALSE(IsShown("AlertDialog") || IsShown("ConfirmDialog"));
        EXPECT_EQ(CountLogged("Stopped for the alert") - alerts, 1);
    }
}

// The window stays until the player has read that the play since the last save is lost, and closes after.
TEST_F(StorageTroubleTest, AQuitWhoseSaveFailsSaysSoBeforeTheWindowCloses)
{
    LaunchAndSettle();
    users().SetCounter("pies", 3);
    Save();
    users().SetCounter("pies", 4);
    backend().faults.Fail("UpdateUserData", StorageFull);
    Engine::Quit();
    PlayUntil([&] { return IsShown("AlertDialog"); });
    EXPECT_THAT(TextsIn(Find("AlertDialog")), testing::AllOf(testing::HasSubstr(Localize("StorageTrouble_StorageFull")),
                                                             testing::HasSubstr(Localize("StorageRemedy_Quitting"))));
    Play(30);
    EXPECT_FALSE(Engine::Current().HasQuit());
    Tap("AlertDialog/okButton");
    PlayUntil([] { return Engine::Current().HasQuit(); });
    Kill();
    Launch();
    EXPECT_EQ(users().GetCounter("pies"), 3);
}

// A disk that stays full brings the question back at each try, and the player may close the game from it instead.
TEST_F(StorageTroubleTest, AStorageThatKeepsRefusingLetsThePlayerCloseTheGame)
{
    LaunchAndSettle();
    users().SetCounter("pies", 3);
    Save();
    users().SetCounter("pies", 4);
    backend().faults.Fail("UpdateUserData", StorageFull, 1000);
    session().SaveUserImmediately();
    CloseStorageAlert("StorageFull");
    PlayUntil([&] { return IsShown("ConfirmDialog"); });
    EXPECT_THAT(TextsIn(Find("ConfirmDialog")), testing::HasSubstr(Localize("StorageRemedy_StorageFull")));
    Play(0.5);
    Tap("ConfirmDialog/cancelButton");
    PlayUntil([] { return Engine::Current().HasQuit(); });
    EXPECT_FALSE(IsShown("AlertDialog"));
    Kill();
    Launch();
    EXPECT_EQ(users().GetCounter("pies"), 3);
}

// The window's close button, pressed again over the alert, closes it: the player has chosen to go without reading.
TEST_F(StorageTroubleTest, AQuitAskedForAgainOverItsAlertCloses)
{
    LaunchAndSettle();
    backend().faults.Fail("UpdateUserData", StorageFull);
    Engine::Quit();
    PlayUntil([&] { return IsShown("AlertDialog"); });
    Engine::Quit();
    Play(1);
    EXPECT_TRUE(Engine::Current().HasQuit());
}

// The narrator's word on a purchase that the disk refused would stand over the alert, and speak again after it.
TEST_F(StorageTroubleTest, TheAlertStandsAloneAndThePlayItTookBackIsNotToldOfAfter)
{
    LaunchAndSettle();
    ResourceManager::instance().SetResource(ResourceType::PREMIUM, 1000);
    Save();
    backend().faults.Fail("UpdateUserData", StorageFull);
    Tap("shopNav/button");
    Play(1);
    Tap("TimeWarp1Hour/buyButton");
    Tap("FancyConfirmDialog/acceptButton");
    CloseStorageAlert("StorageFull");
    EXPECT_FALSE(IsShown("FancyAlertDialog"));
    WaitUntilReady();
    Play(2);
    EXPECT_FALSE(IsShown("FancyAlertDialog"));
    EXPECT_EQ(ResourceManager::instance().GetResource(ResourceType::PREMIUM), 1000);
    EXPECT_TRUE(backend().playerEvents.Read("player_purchased_shop_item").empty());
}

// What the game tells apart from the save follows it: play that a failed save took back leaves no record behind, and
// play that is kept, by the quit's save too, is recorded once.
TEST_F(StorageTroubleTest, ARecordOfPlayIsSentOnlyOnceItsSaveIsWritten)
{
    SetContent("data/config/leaderboard.json", "{}");
    SetContent("data/config/progression_leaderboard.json",
               R"({"leaderboardName": "career", "minLevelRequired": 1, "scoreType": "BaseLeaderboardScore"})");
    const auto economy = [this]
    {
        const auto records = game().services().analytics.events.Read("economyTransaction");
        return std::ranges::count(records, Json("ShopItem"),
                                  [](const Dictionary& record) { return record.at("transactionType"); });
    };
    const auto pulls = [this]
    {
        return game().services().analytics.events.Read("politicians").size() +
               backend().playerEvents.Read("PulledPolitician").size();
    };
    const auto career = [this]
    { return backend().store().GetLeaderboardAround(client().playFabId, "career", 1).at(0).StatValue; };
    struct Case
    {
        const char* play;
        std::function<void()> act;
        std::function<std::int64_t()> told;
        int keptTells;
    };
    const std::vector<Case> cases{
        {"a time warp bought",
         [this]
         {
             Tap("shopNav/button");
             Play(1);
             Tap("TimeWarp1Hour/buyButton");
             Tap("FancyConfirmDialog/acceptButton");
         },
         economy, 1},
        {"a politician pulled",
         []
         {
             GachaBoxManager& boxes = GachaBoxManager::instance();
             boxes.PullGachaBox(boxes.GetGachaBoxConfig("politician_box_common"), 1, true);
         },
         pulls, 2},
        {"a level won for the first time", [] { CandidateManager::instance().GrantLevels(1); }, career, 1},
    };
    LaunchAndSettle();
    for (const auto& [play, act, told, keptTells] : cases)
    {
        ResourceManager::instance().SetResource(ResourceType::PREMIUM, 1000);
        Save();
        const std::int64_t before = told();
        backend().faults.Fail("UpdateUserData", StorageFull);
        act();
        session().SaveUserImmediately();
        CloseStorageAlert("StorageFull");
        WaitUntilReady();
        Play(2);
        EXPECT_EQ(told(), before) << play;

        act();
        Save();
        Play(2);
        EXPECT_EQ(told(), before + keptTells) << play;

        Relaunch();
        act();
        Quit();
        LaunchAndSettle();
        EXPECT_EQ(told(), before + 2 * keptTells) << play << " just before the quit";
    }
}

TEST_F(SavingTest, WithTheBackendOffTheDeviceKeepsTheSaveAndGuardsADamagedOne)
{
    const auto beginInEditor = [&]
    {
        Prepare();
        game().services().device.isEditor = true;
        BeginLaunch();
    };
    beginInEditor();
    WaitUntilReady();
    users().SetCounter("pies", 5);
    Quit();
    beginInEditor();
    WaitUntilReady();
    EXPECT_EQ(session().loadContext, SessionManager::LoadContext::LocalStorage);
    EXPECT_EQ(users().GetCounter("pies"), 5);
    EXPECT_FALSE(std::filesystem::exists(DataFolder() / "backend.sqlite"));

    AllowError("");
    for (const char* damaged : {"{torn", ""})
    {
        LocalStorage::Set("user", damaged);
        AgeTheCampaign();
        Kill();
        const Files before = StateIn(DataFolder());
        beginInEditor();
        CloseAlert("UnreadableSave");
        Play(5);
        EXPECT_EQ(session().GetLocalStorageUser(), damaged);
        Quit();
        EXPECT_THAT(Changed(before, StateIn(DataFolder())), testing::IsEmpty()) << damaged;
        Prepare();
    }
}

TEST_F(SavingTest, AResetWaitsForAWriteUnderWayAndStartsAfresh)
{
    LaunchAndSettle();
    users().SetCounter("pies", 6);
    backend().faults.Delay("UpdateUserData", 1);
    session().SaveUserImmediately();
    session().ResetUser();
    session().ResetUser();
    EXPECT_EQ(CountLogged("User reset already in progress"), 1);
    WaitForRestart();
    EXPECT_EQ(users().GetCounter("pies"), 0);
    EXPECT_EQ(StoredCounter("pies"), 0);
}

// A campaign begun after the calendar came back is on the calendar that the move left: its next launch moves nothing.
TEST_F(SavingTest, ACampaignBegunAfterTheCalendarCameBackKeepsItsTimes)
{
    const double now = date;
    date += 365 * 86400;
    LaunchAndSettle();
    Quit();
    date = now;
    LaunchAndSettle();
    EXPECT_EQ(session().calendarMovedBack, 52 * 7 * 86400);
    session().ResetUser();
    WaitForRestart();
    const std::int64_t createdAt = users().GetTimer(TimerKey::CREATED_AT);
    EXPECT_NEAR(createdAt, ServerTime(), 60);
    users().SetTimer("pie_baked", ServerTime() + 3600);
    Save();
    Relaunch(60);
    EXPECT_EQ(session().calendarMovedBack, 0);
    EXPECT_EQ(users().GetTimer(TimerKey::CREATED_AT), createdAt);
    EXPECT_NEAR(users().GetTimer("pie_baked") - ServerTime(), 3600, 120);
}

// Each model is checked before it is written, as the next launch will read it: one that it would refuse is an error,
// and the model stored before stays in its place. The storage did not fail, and trying again would refuse again, so
// the alert says what is kept and that play goes on from it.
TEST_F(SavingTest, AModelThatTheNextLaunchWouldRefuseIsNeverWritten)
{
    LaunchAndSettle();
    users().SetCounter("pies", 3);
    Save();
    ExpectError("The save of user is not written: timers.calendarMovedBack is -1, which the next launch refuses. The "
                "stored one is kept.");
    users().SetTimer(TimerKey::CALENDAR_MOVED_BACK, -1);
    users().SetCounter("pies", 4);
    Save();
    PlayUntil([&] { return IsShown("AlertDialog"); });
    EXPECT_EQ(TextOf("AlertDialog/alertMessage"),
              Localize("AlertMessage_StorageTrouble", {{"cause", Localize("StorageTrouble_SaveRefused")},
                                                       {"kept", Localize("StorageKept")},
                                                       {"remedy", Localize("StorageRemedy_SaveRefused")}}));
    EXPECT_THAT(TextOf("AlertDialog/alertMessage"),
                testing::AllOf(testing::Not(testing::HasSubstr(Localize("StorageTrouble_StorageFailure"))),
                               testing::Not(testing::HasSubstr("try again"))));
    CloseAlert("StorageTrouble");
    WaitUntilReady();
    EXPECT_EQ(users().GetCounter("pies"), 3);
    EXPECT_EQ(StoredCounter("pies"), 3);
    Relaunch();
    EXPECT_EQ(users().GetCounter("pies"), 3);
}

IN_BOTH_LAYOUTS(SavingScreens);

TEST_P(SavingScreens, StorageTrouble)
{
    // A save that the storage refuses asks whether to try again or to close the game; one that the game refused
    // itself is only told.
    const auto expectAlert = [&](const std::string& cause, const char* screenshot)
    {
        PlayUntil([&] { return IsShown("AlertDialog") || IsShown("ConfirmDialog"); });
        Play(1);
        const std::string message =
            Localize("AlertMessage_StorageTrouble", {{"cause", Localize("StorageTrouble_" + cause)},
                                                     {"kept", Localize("StorageKept")},
                                                     {"remedy", Localize("StorageRemedy_" + cause)}});
        if (cause == "SaveRefused")
            ExpectTexts("AlertDialog",
                        {{"titleText", "Filing Cabinet Jammed"}, {"alertMessage", message}, {"okButton", "OK"}});
        else
            ExpectTexts("ConfirmDialog", {{"titleText", "Filing Cabinet Jammed"},
                                          {"messageText", message},
                                          {"acceptButton", cause == "StorageOutdated" ? "OK" : "Try again"},
                                          {"cancelButton", "Close the game"}});
        Screenshot(screenshot);
    };
    LaunchPastOpening();
    // Each alert's restart of the session loads the save again, and with it the lessons that it has finished.
    SessionManager::instance().SaveUserImmediately();
    PlayUntil([] { return !SessionManager::instance().savingUser(); });
    game().services().backend.store().database.Run("PRAGMA query_only = ON");
    SessionManager::instance().SaveUserImmediately();
    expectAlert("StorageReadOnly", "storage-trouble");
    EXPECT_THAT(TextOf("ConfirmDialog/messageText"),
                testing::HasSubstr("may only read the records in its data folder"));
    game().services().backend.store().database.Run("PRAGMA query_only = OFF");
    Tap("ConfirmDialog/acceptButton");
    WaitUntilReady();

    game().services().backend.faults.Fail("UpdateUserData", BackendErrorCode::StorageFolderReadOnly);
    SessionManager::instance().SaveUserImmediately();
    expectAlert("StorageFolderReadOnly", "storage-folder-read-only");
    EXPECT_THAT(TextOf("ConfirmDialog/messageText"), testing::HasSubstr("may only read its data folder"));
    Tap("ConfirmDialog/acceptButton");
    WaitUntilReady();

    ExpectError("The save of user is not written: timers.calendarMovedBack is -1, which the next launch refuses. The "
                "stored one is kept.");
    UserManager::instance().SetTimer(TimerKey::CALENDAR_MOVED_BACK, -1);
    SessionManager::instance().SaveUserImmediately();
    expectAlert("SaveRefused", "save-refused");
    Tap("AlertDialog/okButton");
    WaitUntilReady();
    Kill();

    {
        FailingDisk disk(SQLITE_FULL, ENOSPC);
        BeginLaunch();
        expectAlert("StorageFull", "storage-full");
        EXPECT_THAT(TextOf("ConfirmDialog/messageText"), testing::HasSubstr("disk is full"));
        disk.Heal();
        Tap("ConfirmDialog/acceptButton");
        WaitUntilReady();
    }
    Kill();

    const std::filesystem::path file = DataFolder() / "backend.sqlite";
    std::filesystem::remove(file);
    Database(file, "CREATE TABLE players (id TEXT PRIMARY KEY, first_login INTEGER NOT NULL);");
    BeginLaunch();
    expectAlert("StorageOutdated", "storage-outdated");
    EXPECT_THAT(TextOf("ConfirmDialog/messageText"), testing::HasSubstr("update the game"));
}
}
}
