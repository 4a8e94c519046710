#include "liveops/events/UserEventManager.h"
#include "core/time/TimeManager.h"
#include "engine/time/Time.h"
#include "services/analytics/BrimDeltaUtils.h"
#include "support/SessionTest.h"
#include "tutorials/TutorialManager.h"

namespace landslide
{
namespace
{
constexpr int HOUR = 3600;
constexpr int DAY = 86400;

// The event world is played with the main game's files left aside: only this manager and the saves are under test.
class UserEventManagerTest : public SessionTest
{
public:
    static UserEventManager& events() { return UserEventManager::instance(); }

    // The times count from the start of the test.
    void Schedule(std::string_view name, int start, int end, std::string_view extraPrerequisite = "")
    {
        const auto moment = [](const char* type, int seconds)
        { return Json{{"type", type}, {"date", BrimDeltaUtils::FormatUtcDate(std::int64_t(START_DATE) + seconds)}}; };
        JsonArray prereqs{moment("start", start), moment("end", end)};
        if (!extraPrerequisite.empty())
            prereqs.push_back(ParseJson(extraPrerequisite));
        m_schedules.push_back({{"name", name}, {"templateName", "fair"}, {"prereqs", prereqs}});
        const Dictionary config{
            {"prunePeriod", DAY}, {"templates", ParseJson(R"([{"name": "fair"}])")}, {"schedules", m_schedules}};
        SetContent("data/config/user_events.json", FormatJson(config));
        SetContent("data/config/user.json", "{}");
    }

    void LaunchUnlocked()
    {
        LaunchAndSettle();
        users().SetFlag(TutorialManager::SKIP_ALL_FLAG, true);
        ASSERT_TRUE(events().IsReadyAndUnlocked());
    }

    // In a world of the run "001;a", which ends `end` after the start, with 4 pies saved.
    void LaunchIntoAWorldOfFourPies(int end)
    {
        Schedule("001;a", -HOUR, end);
        LaunchUnlocked();
        events().ActivateEvent("001;a");
        users().SetCounter("pies", 4, GameMode::UserEvent);
        Save();
    }

    static void SetClock(int seconds) { TimeManager::instance().SetServerTime(int(START_DATE) + seconds); }
    static std::string NameOf(const UserEventScheduleConfig* schedule) { return schedule ? schedule->name : ""; }

private:
    JsonArray m_schedules;
};

TEST_F(UserEventManagerTest, TheCalendarIncludesBothEndsAndPrefersTheFirstListed)
{
    Schedule("001;a", HOUR, 3 * HOUR);
    Schedule("002;b", 2 * HOUR, 4 * HOUR);
    LaunchUnlocked();
    const std::tuple<int, const char*, const char*, const char*> MOMENTS[] = {{HOUR - 1, "", "", "001;a"},
                                                                              {HOUR, "001;a", "", "002;b"},
                                                                              {3 * HOUR, "001;a", "", ""},
                                                                              {3 * HOUR + 1, "002;b", "001;a", ""},
                                                                              {4 * HOUR + 1, "", "002;b", ""}};
    for (const auto& [now, eligible, lastEnded, next] : MOMENTS)
    {
        SetClock(now);
        EXPECT_EQ(events().GetEligibleScheduleName(), eligible) << now;
        EXPECT_EQ(NameOf(events().GetLastExpiredScheduleConfig()), lastEnded) << now;
        EXPECT_EQ(NameOf(events().GetNextEventScheduledToStart()), next) << now;
    }
    EXPECT_EQ(NameOf(events().GetEligibleScheduleConfig(false)), "002;b");
}

TEST_F(UserEventManagerTest, APrerequisiteThatAsksForTheEventDoesNotRecurse)
{
    Schedule("001;a", -HOUR, HOUR, R"({"type": "flag", "string": "done", "bool": false, "gameMode": "UserEvent"})");
    LaunchUnlocked();
    EXPECT_EQ(events().GetEligibleScheduleName(), "001;a");
    Play(1.1);
    EXPECT_TRUE(events().ShowRedDot());
}

TEST_F(UserEventManagerTest, AnActivatedWorldIsSavedAndStaysTheModelAfterItsEnd)
{
    Schedule("001;a", -HOUR, 2 * DAY);
    Schedule("002;b", 2 * DAY + 1, 4 * DAY);
    LaunchUnlocked();
    ExpectError("Unable to activate event 002;b");
    events().ActivateEvent("002;b");
    events().ActivateEvent("001;a");
    EXPECT_TRUE(events().EventIsOnFirstDay() && !events().EventIsOnLastDay());
    users().SetCounter("pies", 4, GameMode::UserEvent);

    SetClock(3 * DAY);
    EXPECT_EQ(users().GetCounter("pies", GameMode::UserEvent), 4);
    Save();
    EXPECT_EQ(StoredCounter("pies", "001;a"), 4);
    EXPECT_EQ(StoredCounter("pies"), 0);
    Relaunch();
    EXPECT_EQ(events().GetEventUserModel("001;a")->counters.ValueOr("pies"), 4);
}

// A world is checked before it is written, as the next launch will read it: one that it would refuse stays as stored.
TEST_F(UserEventManagerTest, AWorldThatTheNextLaunchWouldRefuseIsNeverWritten)
{
    LaunchIntoAWorldOfFourPies(2 * DAY);
    ExpectError("The save of 001;a is not written: timers.calendarMovedBack is -1, which the next launch refuses. The "
                "stored one is kept.");
    users().SetTimer(TimerKey::CALENDAR_MOVED_BACK, -1, GameMode::UserEvent);
    users().SetCounter("pies", 5, GameMode::UserEvent);
    Save();
    EXPECT_EQ(StoredCounter("pies", "001;a"), 4);
    EXPECT_EQ(StoredTimer(TimerKey::CALENDAR_MOVED_BACK, "001;a"), 0);
}

// A world played while the device's clock was a year ahead comes back with the campaign's calendar, by the same
// whole weeks, so that its countdowns keep what they had left.
TEST_F(UserEventManagerTest, AWorldComesBackWithTheCampaignsCalendar)
{
    constexpr int YEAR = 365 * DAY;
    Schedule("001;a", -HOUR, 30 * DAY);
    Schedule("002;b", YEAR - HOUR, YEAR + 30 * DAY);
    const double now = date;
    date += YEAR;
    LaunchUnlocked();
    events().ActivateEvent("002;b");
    users().SetTimer("pie_baked", ServerTime() + HOUR, GameMode::UserEvent);
    Save();
    Quit();

    date = now + HOUR;
    LaunchAndSettle();
    const std::int64_t moved = users().GetTimer(TimerKey::CALENDAR_MOVED_BACK, 0, GameMode::Default);
    EXPECT_EQ(moved, 52 * 7 * DAY);
    EXPECT_NEAR(events().GetEventUserModel("002;b")->timers.ValueOr("pie_baked") - ServerTime(), HOUR, 5);
    EXPECT_EQ(events().GetEligibleScheduleName(), "001;a");
    // Saved on the new calendar, it moves no further; the hour away is still behind the calendar.
    Save();
    Relaunch(HOUR);
    EXPECT_NEAR(events().GetEventUserModel("002;b")->timers.ValueOr("pie_baked") - ServerTime(), HOUR, 10);
}

// A world saved before worlds noted the moves they followed goes by the campaign's moves back, all told.
TEST_F(UserEventManagerTest, AWorldFromBeforeWorldsNotedTheirMovesFollowsTheCampaign)
{
    constexpr std::int64_t WEEKS = 52 * 7 * DAY;
    Schedule("001;a", -HOUR, 30 * DAY);
    const auto baked = static_cast<std::int64_t>(START_DATE) + HOUR;
    PrepareGuest({{"user", Campaign(FormatJson(Dictionary{{"timers", {{"calendarMovedBack", WEEKS}}}}))},
                  {"001;a", FormatJson(Dictionary{{"timers", {{"pie_baked", baked + WEEKS}}}})}});
    LaunchUnlocked();
    const UserModel& world = *events().GetEventUserModel("001;a");
    EXPECT_EQ(world.timers.ValueOr("pie_baked"), baked);
    EXPECT_EQ(world.timers.ValueOr(TimerKey::CALENDAR_MOVED_BACK), WEEKS);
}

TEST_F(UserEventManagerTest, TheEndSendsThePlayerHomeAfterOneAlert)
{
    Schedule("001;a", -HOUR, HOUR);
    LaunchUnlocked();
    events().ActivateEvent("001;a");
    events().GetActivatedEventUserModel()->counters["pies"] = 2;
    GameManager::instance().gameMode = GameMode::UserEvent;
    SetClock(HOUR);
    Play(4);
    EXPECT_THAT(TextsIn(Find("FancyAlertDialog")), testing::HasSubstr(Localize("AlertMessage_UserEventExpired")));
    EXPECT_TRUE(GameManager::InEvent());

    Tap("FancyAlertDialog/closeButton");
    WaitForRestart();
    Play(2);
    EXPECT_FALSE(GameManager::InEvent() || events().HasActivatedEvent() || IsShown("FancyAlertDialog"));
    EXPECT_EQ(StoredCounter("pies", "001;a"), 2);
}

// Only the worlds of runs that content no longer names go.
TEST_F(UserEventManagerTest, GoneWorldsArePrunedAsFarAsAWriteHasRoom)
{
    Schedule("001;recent", -2 * DAY, -HOUR);
    Schedule("002;old", -3 * DAY, -DAY);
    BackendRecords data{{"user", Campaign(R"({"counters": {"pies": 3}})")},
                        {"12;short", "{}"},
                        {"001;recent", "{}"},
                        {"002;old", "{}"}};
    for (int gone = 100; gone < 111; ++gone)
        data[fmt::format("{};gone", gone)] = "{}";
    PrepareGuest(data);
    LaunchUnlocked();
    Save();
    EXPECT_EQ(backend().playerEvents.Read("player_removed_keys").at(0).at("KeysRemoved").as_array().size(), 9);
    Relaunch();
    Save();
    EXPECT_THAT(StoredData(), testing::UnorderedElementsAre(testing::Key("user"), testing::Key("12;short"),
                                                            testing::Key("001;recent"), testing::Key("002;old")));
}

// A clock a month ahead for one launch makes this week's run look long over; put right, the calendar comes back into
// it, and the world is there as it was.
TEST_F(UserEventManagerTest, AWorldOutlivesALaunchWithTheClockAMonthAhead)
{
    LaunchIntoAWorldOfFourPies(6 * DAY);
    Quit();
    date += 30 * DAY;
    LaunchAndSettle();
    Save();
    Quit();
    date -= 30 * DAY - HOUR;
    LaunchAndSettle();
    EXPECT_EQ(events().GetEligibleScheduleName(), "001;a");
    EXPECT_EQ(events().GetEventUserModel("001;a")->counters.ValueOr("pies"), 4);
}

// A world saved on the true calendar and left while the clock ran ten days ahead keeps its times when the calendar
// comes back: it was never ahead, and three days away are three days.
TEST_F(UserEventManagerTest, AWorldSavedBeforeTheClockRanAheadKeepsItsTimes)
{
    Schedule("001;a", -HOUR, 5 * DAY);
    LaunchUnlocked();
    events().ActivateEvent("001;a");
    users().SetTimer("pie_baked", ServerTime() + 4 * DAY, GameMode::UserEvent);
    Save();
    const std::int64_t baked = StoredTimer("pie_baked", "001;a");
    Quit();
    date += 10 * DAY;
    LaunchAndSettle();
    Save();
    Quit();
    date -= 8 * DAY;
    LaunchAndSettle();
    EXPECT_EQ(users().GetTimer(TimerKey::CALENDAR_MOVED_BACK, 0, GameMode::Default), 7 * DAY);
    EXPECT_EQ(events().GetEligibleScheduleName(), "001;a");
    EXPECT_EQ(events().GetEventUserModel("001;a")->timers.ValueOr("pie_baked"), baked);
    EXPECT_NEAR(baked - ServerTime(), DAY, 60);
}

TEST_F(UserEventManagerTest, AWorldThatCannotBeReadIsSetAsideForGood)
{
    AllowError("");
    Schedule("001;a", -HOUR, DAY);
    Schedule("002;b", -HOUR, DAY);
    Schedule("003;c", -HOUR, DAY);
    const std::string impossible = R"({"selectedCandidate": {"alignment": "city", "level": 2147483647}})";
    // A parse keeps a key once, so the world would lose what the other held.
    const std::string repeated = R"({"counters": {"pies": 5, "pies": 6}})";
    PrepareGuest({{"user", Campaign(R"({"counters": {"pies": 3}})")},
                  {"001;a", "{torn"},
                  {"002;b", impossible},
                  {"003;c", repeated}});
    LaunchUnlocked();
    Complete(session().SaveUserWithForcedEventImmediatelyInternal());
    EXPECT_EQ(CountLogged("which no play reaches"), 1);
    EXPECT_EQ(CountLogged(R"(as it holds "pies" twice in one record)"), 1);
    Relaunch();
    Save();
    EXPECT_EQ(StoredData().at("unreadable_001_a"), "{torn");
    EXPECT_EQ(StoredData().at("003;c"), repeated);
    EXPECT_EQ(StoredCounter("pies", "001;a"), 0);
    EXPECT_EQ(events().GetEventUserModel("002;b")->selectedCandidate.level, 0);
}

TEST_F(UserEventManagerTest, APlayerResetTakesTheStoredWorldsWithIt)
{
    Schedule("001;a", -HOUR, DAY);
    PrepareGuest({{"user", Campaign(R"({"counters": {"pies": 3}})")}, {"001;a", R"({"counters": {"pies": 4}})"}});
    LaunchUnlocked();
    session().ResetUser();
    WaitForRestart();
    EXPECT_EQ(events().GetEventUserModel("001;a")->counters.ValueOr("pies"), 0);
}
}
}
