#include "politics/candidate/CandidatesConfig.h"
#include "politics/politicians/PoliticianSystemConfig.h"
#include "session/user/ReachableValues.h"
#include "session/user/SavedTimes.h"
#include "session/user/UserManager.h"
#include "support/EngineTest.h"

namespace landslide
{
namespace
{
// Its times lie past 2038, beyond 32 bits.
constexpr std::string_view EVERY_FIELD = R"({
    "spells": {"rally": {"endTimes": [5, 4102444800]}},
    "investments": {"b": {"amount": 3, "productionTime": 0.5}, "a": {"amount": 1, "productionTime": 1.25}},
    "upgrades": {"matt": 4102444800},
    "endorsements": {"union": 2},
    "gachaBoxes": {"box": {"completed": true, "consecutiveCommonPulls": 1, "pulledItemsRewardCount": 2,
        "pulledResourcesRewardCount": 3, "lastFreePullAdViewedTimestamp": 4102444800, "pulledItems": {"hat": 5}}},
    "trophies": {"cup": {"currTier": 2, "claimedTier": 1}},
    "contracts": {"job": {"currTier": 1, "claimedTier": 0, "tracked": true, "objectiveCompleteTracked": false}},
    "selectedCandidate": {"alignment": "city", "gender": "female", "level": 7, "progress": "12"},
    "resources": {"Points": "123456789012345678901234567890"},
    "resourceGenerators": {"Event": {"generatedAmount": 4, "generatorTime": 2.5}},
    "bankAccounts": {"piggy": "40"},
    "savedStats": {"clicks": {"game": "1", "life": "2", "lifeMax": "3", "all": "4", "allMax": "5", "daily": "6",
        "weekly": "7"}},
    "gameLogs": {"ads": [{"ts": 4102444800, "msg": "Welcome"}]},
    "timeWarpPacks": {"hour": {"amount": 2}},
    "experiments": {"colour": "b"},
    "inboxClaims": ["1772400000"],
    "items": {"hat": 1},
    "counters": {"visits": 3},
    "flags": {"repopulated_lifetime_stats": true},
    "timers": {"lastIdle": 99, "savedAt": 4102444800},
    "tags": {"mood": "good"},
    "pendingPull": {"box": 2},
    "milestoneRewardsApplied": {"milestone_12_reward_Gold_recived": true},
    "rotatedPoliticianShopItem": {"paige": false},
    "scalableRotationModels": {"box": {"open": [0, 2], "close": [1]}},
    "gameSettings": {"buyAmountIndex": 2, "scientificNotation": true, "muteBGM": true, "muteSFX": false,
        "disableSwipe": false},
    "FinishedContracs": {"job": {"name": "job", "type": "Daily", "StartingDate": 4102444800, "IsClaimed": true}},
    "ActiveContracts": ["job"],
    "MainGameLocalNotifications": [{"type": 1, "fireDate": "2100-01-01T12:00:00+00:00", "message": "Hi",
        "userInfo": null}],
    "EventLocalNotifications": [],
    "ImportantAnnouncements": {"news": {"lastExecution": 4102444800, "executionAmount": 1}},
    "UserEventSales": {"sale": {"type": "tier", "saleItems": [{"name": "one", "purchased": true}]}},
    "lastIdleBoot": {"bootId": "e8691964-2371-4ec3-96f5-41330ca62453", "bootClock": 1463.5}})";

using UserModelTest = EngineTest;

TEST_F(UserModelTest, KeepsEveryKeyAndFormInBothSaveFormats)
{
    StartEngine();
    const std::string expected = FormatJson(ParseJson(EVERY_FIELD));
    const auto user = UserModel::Deserialize(EVERY_FIELD);
    EXPECT_EQ(UserModel::Serialize(*user), expected);
    EXPECT_EQ(UserModel::Serialize(*UserModel::UnPack(UserModel::Pack(*user))), expected);
    EXPECT_EQ(UserModel::Pack(UserModel()).at("FinishedContracs"), "null");
    EXPECT_EQ(Deserialize<LocalNotificationModel>(R"({"fireDate": "2026-03-02T14:30:00.25+02:30"})").fireDate,
              START_DATE);
}

TEST_F(UserModelTest, CleansAnOldSaveUpOnce)
{
    auto user = UserModel::Deserialize(R"({"flags": null, "gameSettings": {}, "savedStats": {
        "endorsement_reclaims": {}, "clicks": {"all": "50", "allMax": "20", "life": "3", "game": null}}})");
    ASSERT_EQ(user->savedStats.size(), 1u);
    EXPECT_EQ(user->savedStats["clicks"].life, 50);
    EXPECT_EQ(user->savedStats["clicks"].lifeMax, 20);
    EXPECT_TRUE(user->gameSettings.disableSwipe);

    user->savedStats["clicks"].ResetLifeStats();
    EXPECT_EQ(UserModel::Deserialize(UserModel::Serialize(*user))->savedStats["clicks"].life, 0);
}

TEST_F(UserModelTest, ReportsWhatItCannotRead)
{
    StartEngine();
    EXPECT_FALSE(UserModel::Deserialize(""));
    EXPECT_THROW(UserModel::Deserialize("{"), JsonError);
    ExpectError("counters");
    EXPECT_FALSE(UserModel::Deserialize(R"({"counters": {"visits": []}})"));

    EXPECT_FALSE(UserModel::UnPack({}));
    ExpectError("Failed to deserialize UserModel.resources");
    EXPECT_EQ(UserModel::UnPack({{"resources", "7"}, {"inbox", "{"}, {"items", R"({"hat": 2})"}})->items["hat"], 2);
}

TEST_F(UserModelTest, FindsTheValuesThatNoPlayReaches)
{
    StartEngine();
    const ReachableValues reach = ReachableValues::Of(
        Deserialize<std::shared_ptr<CandidatesConfig>>(R"({"milestones": [{"level": 3}, {"level": 50}]})").get(),
        Deserialize<std::shared_ptr<PoliticianSystemConfig>>(R"({"Recipes": [{"maxLevel": 12}, {"maxLevel": 6}]})")
            .get());
    EXPECT_EQ(reach.candidateLevel, 50 + ReachableValues::LEVELS_PAST_CONTENT);
    EXPECT_EQ(reach.politicianLevel, 12 + ReachableValues::LEVELS_PAST_CONTENT);
    EXPECT_EQ(ReachableValues::Of(nullptr, nullptr).candidateLevel, ReachableValues::LEVELS_PAST_CONTENT);

    // Content that names a level no play reaches would lift the bound with it, so it is refused.
    EXPECT_NO_THROW(
        Deserialize<CandidatesConfig>(R"({"milestones": [{"level": 1000}], "electionEpicResources": {"0": "1"}})"));
    for (const char* candidates : {R"({"milestones": [{"level": 2147483647}]})", R"({"milestones": [{"level": -1}]})",
                                   R"({"electionEpicResources": {"1001": "5"}})"})
        EXPECT_THROW(Deserialize<CandidatesConfig>(candidates), JsonError) << candidates;
    // A seat's resources are listed by level, so a list past the last level names a level past it too.
    std::string seats = R"({"electionEventResources": ["1")";
    for (int seat = 1; seat <= ReachableValues::LAST_CONTENT_LEVEL; ++seat)
        seats += R"(, "1")";
    EXPECT_THROW(Deserialize<CandidatesConfig>(seats + "]}"), JsonError);
    EXPECT_THROW(Deserialize<PoliticianSystemConfig>(R"({"Recipes": [{"maxLevel": 12}, {"maxLevel": 5000}]})"),
                 JsonError);

    const std::pair<std::string, std::string> MODELS[] = {
        {R"({"selectedCandidate": {"level": 1050}, "counters": {"politician_ada_level": 1012, "tutorial_level": -1},
            "resources": {"Points": "0"}, "bankAccounts": {"piggy": "-1"}})",
         ""},
        {R"({"selectedCandidate": {"level": 1051}})", "selectedCandidate.level is 1051"},
        {R"({"selectedCandidate": {"level": -1}})", "selectedCandidate.level is -1"},
        {R"({"selectedCandidate": {"progress": "-3"}})", "selectedCandidate.progress is below zero"},
        {R"({"counters": {"politician_ada_level": 1013}})", "counters.politician_ada_level is 1013"},
        {R"({"counters": {"politician_ada_level": -1}})", "counters.politician_ada_level is -1"},
        {R"({"resources": {"Points": "-12345678901234567890"}})", "resources.Points is -12345678901234567890"},
        {R"({"items": {"hat": -1}})", "items.hat is -1"},
        {R"({"investments": {"stand": {"amount": -2}}})", "investments.stand is -2"},
        {R"({"endorsements": {"union": -1}})", "endorsements.union is -1"},
        {R"({"timers": {"timeTravel": 2147483647, "createdAt": -253402300799}, "upgrades": {"hat": 253402300799},
            "spells": {"poll": {"endTimes": [253402300799]}}})",
         ""},
        {R"({"timers": {"createdAt": 253402300800}})", "timers.createdAt is 253402300800"},
        {R"({"timers": {"timeTravel": 2147483648}})", "timers.timeTravel is 2147483648"},
        // Travel only goes forward: back, it would stop the staffers' pay and move every reset.
        {R"({"timers": {"timeTravel": -1}})", "timers.timeTravel is -1"},
        {R"({"timers": {"calendarMovedBack": -604800}})", "timers.calendarMovedBack is -604800"},
        {R"({"timers": {"reset_daily_contracts": -9223372036854775808}})",
         "timers.reset_daily_contracts is -9223372036854775808"},
        {R"({"upgrades": {"hat": 9223372036854775807}})", "upgrades.hat is 9223372036854775807"},
        {R"({"spells": {"poll": {"endTimes": [5, 9223372036854775807]}}})", "spells.poll is 9223372036854775807"},
        {R"({"gachaBoxes": {"box": {"lastFreePullAdViewedTimestamp": 9223372036854775807}}})",
         "gachaBoxes.box is 9223372036854775807"},
        {R"({"gameLogs": {"ads": [{"ts": 9223372036854775807, "msg": "seen"}]}})",
         "gameLogs.ads is 9223372036854775807"},
        {R"({"FinishedContracs": {"daily": {"StartingDate": 9223372036854775807}}})",
         "FinishedContracs.daily is 9223372036854775807"},
        {R"({"ImportantAnnouncements": {"news": {"lastExecution": 9223372036854775807}}})",
         "ImportantAnnouncements.news is 9223372036854775807"},
    };
    for (const auto& [model, found] : MODELS)
        EXPECT_EQ(reach.FindUnreachable(*UserModel::Deserialize(model)), found) << model;
}

// Every time that the check of a save reads moves with the calendar; what is unset or a duration stays.
TEST_F(UserModelTest, EveryTimeMovesBackWithTheCalendarOnce)
{
    StartEngine();
    const std::string saved = R"({"timers": {"lastIdle": 5000, "never": 0, "timeTravel": 60,
        "investmentSpeedBoostDuration": 900}, "upgrades": {"hat": 5000}, "spells": {"poll": {"endTimes": [5000, 900]}},
        "gachaBoxes": {"box": {"lastFreePullAdViewedTimestamp": 5000}}, "gameLogs": {"ads": [{"ts": 5000}]},
        "FinishedContracs": {"daily": {"StartingDate": 5000}}, "ImportantAnnouncements": {"news": {"lastExecution": 5000}}})";
    const std::shared_ptr<UserModel> model = UserModel::Deserialize(saved);
    SavedTimes::MoveBack(*model, 1000);
    std::vector<std::int64_t> times;
    SavedTimes::ForEach(*model, [&](std::string_view, std::string_view, std::int64_t time) { times.push_back(time); });
    EXPECT_EQ(times, (std::vector<std::int64_t>{4000, 0, 4000, 4000, 1, 4000, 4000, 4000, 4000}));
    EXPECT_EQ(model->timers.ValueOr("timeTravel"), 60);
    EXPECT_EQ(model->timers.ValueOr("investmentSpeedBoostDuration"), 900);
    EXPECT_EQ(SavedTimes::MovedBack(*model), 1000);

    // A world saved before later moves catches up with what it missed of them, and only once.
    SavedTimes::MoveBack(*model, 500);
    const std::shared_ptr<UserModel> world = UserModel::Deserialize(saved);
    for (int load = 0; load < 2; ++load)
        SavedTimes::FollowCalendar(*world, SavedTimes::MovedBack(*model));
    EXPECT_EQ(UserModel::Serialize(*world), UserModel::Serialize(*model));
}

struct UserStoresTest : EngineTest
{
    UserStoresTest()
    {
        StartEngine();
        users().SetUser(std::make_shared<UserModel>());
    }

    static UserManager& users() { return UserManager::instance(); }
    static constexpr GameMode MAIN = GameMode::Default;
};

TEST_F(UserStoresTest, MaximaFollowTheRun)
{
    users().ModifySavedStat("clicks", 5, MAIN);
    users().GetSavedStat("clicks", false, MAIN)->ResetGameStats();
    users().ModifySavedStat("clicks", 3, MAIN);
    users().ModifySavedStat("clicks", -1, MAIN);
    const std::pair<const char*, int> windows[] = {{"saved_game", 3}, {"saved_life", 8},    {"saved_life_max", 5},
                                                   {"saved_all", 8},  {"saved_all_max", 5}, {"saved_weekly", 8}};
    for (const auto& [window, value] : windows)
        EXPECT_EQ(users().GetSavedStatValue(window, "clicks", MAIN), value) << window;
}

TEST_F(UserStoresTest, ADefaultIsKeptOnlyWhenGiven)
{
    EXPECT_EQ(users().GetTimer("nap", 0, MAIN), 0);
    EXPECT_TRUE(users().GetTimers(MAIN)->empty());
    users().SetTimer("nap", 0, MAIN);
    EXPECT_EQ(users().GetTimer("nap", 300, MAIN), 300);
    EXPECT_EQ(users().GetTimer("nap", 7, MAIN), 300);
}

TEST_F(UserStoresTest, PruningKeepsTheNewestLogs)
{
    for (int time = 1; time <= 5; ++time)
        users().AddGameLog("ads", {time, "seen"}, MAIN);
    users().PruneGameLogs("ads", 2, MAIN);
    EXPECT_THAT(*users().GetGameLogsByType("ads", MAIN),
                testing::ElementsAre(GameLogModel{4, "seen"}, GameLogModel{5, "seen"}));
}
}
}
