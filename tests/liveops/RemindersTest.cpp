/*
 * Follows reminders from the plan to the device's list of pending notifications and to the user's
 * save, then checks the switches for whole types and the common properties reported during a boot.
 * Most tests write config first, launch, and compare fire times with the device clock, allowing
 * two seconds where frames pass in between. The cases of the spacing test share one launch, so
 * each schedule has to replace the one before it. The last test needs two launches, as it reads in
 * the second what the first left behind.
 */
#include "core/time/TimeManager.h"
#include "core/time/TimeUtil.h"
#include "economy/resources/ResourceManager.h"
#include "liveops/notifications/NotificationManager.h"
#include "session/publisher/BrimwellCommonPropsHelper.h"
#include "support/SessionTest.h"

namespace landslide
{
namespace
{
using enum LocalNotificationType;
using testing::Contains;
using testing::Field;

class RemindersTest : public SessionTest
{
public:
    static NotificationManager& manager() { return NotificationManager::instance(); }
    // What the device has been handed, as opposed to GetSavedNotifications, which reads the list
    // kept with the user.
    auto& onDevice() { return game().services().device.pendingNotifications; }
};

TEST_F(RemindersTest, AreSpacedOut)
{
    struct Case
    {
        NotificationsConfig config;
        std::vector<int> due;
        std::vector<int> scheduled;
    };
    // Delays are in seconds from now. In the first case 60 is raised to the minimum of 600, 200
    // moves to 600 + 300 = 900, and 4000 is far enough away to stand. In the second a gap of 0
    // lets two reminders share a moment, and -5 is dropped as past. In the third the leading true
    // pulls far-off reminders in to 60, then 30 apart.
    const Case cases[]{
        {{false, 600, 300, {}, {}}, {4000, 60, 200}, {600, 900, 4000}},
        {{false, 600, 0, {}, {}}, {900, 900, -5}, {900, 900}},
        {{true, 60, 30, {}, {}}, {5000, 6000, 7000}, {60, 90, 120}},
    };
    LaunchAndSettle();
    for (const auto& [config, due, scheduled] : cases)
    {
        *manager().config = config;
        const std::int64_t now = TimeUtil::GetDeviceTime();
        std::vector<LocalNotificationModel> reminders;
        for (const int delay : due)
            reminders.push_back({Retention, now + delay, "Vote"});
        manager().ScheduleLocalNotifications(reminders, true);
        // The same list again must replace the first one, or the count below would be doubled.
        manager().ScheduleLocalNotifications(reminders, true);
        Frames(10);

        // A wrong count ends the test here, before the loop could index past a short list.
        ASSERT_EQ(onDevice().size(), scheduled.size());
        for (std::size_t i = 0; i < scheduled.size(); ++i)
            EXPECT_NEAR(onDevice()[i].dueAt - now, scheduled[i], 2);
    }
}

TEST_F(RemindersTest, ASavePlansThoseOfBothWorlds)
{
    SetContent("data/config/notifications.json", "{}");
    LaunchAndSettle();
    const std::int64_t now = TimeUtil::GetDeviceTime();
    session().config->minLevelToDisplayAdBonusNotActiveNotification = 8;
    users().GetDefaultGameModeUser()->EventLocalNotifications = {{NewWealthLevelEvent, now + 500, "Event"},
                                                                 {NewWealthLevelEvent, now - 500, "Stale"}};
    Save();
    Play(1);

    // Keyed by message, so a reminder scheduled twice falls into one entry and leaves the map
    // smaller than the device's list.
    StringMap<double> delays;
    for (const auto& reminder : onDevice())
        delays[reminder.message] = reminder.dueAt - now;
    EXPECT_EQ(delays.size(), onDevice().size()) << "none is scheduled twice";
    EXPECT_NEAR(delays.ValueOr(Localize("LocalNotification_Retention_2Hours")), 7200, 2);
    EXPECT_NEAR(delays.ValueOr(Localize("LocalNotification_Retention_1Day")), 86400, 2);
    EXPECT_NEAR(delays.ValueOr(Localize("LocalNotification_Ad_BonusNotActive_6Hours")), 21600, 2);
    EXPECT_NEAR(delays.ValueOr("Event"), 500, 2);
    EXPECT_FALSE(delays.contains("Stale"));
    EXPECT_FALSE(delays.contains(Localize("LocalNotification_Ad_BonusNotActive"))) << "the level is too low";
    EXPECT_THAT(users().GetSavedNotifications(GameMode::Default),
                Contains(Field(&LocalNotificationModel::type, Retention)));
}

TEST_F(RemindersTest, AnOfferIsMentionedTwoHoursBeforeItEnds)
{
    SetContent("data/config/notifications.json", "{}");
    EditContent("data/config/shop.json",
                [](Json& shop)
                {
                    shop.at("items") = ParseJson(R"([{"name": "Honeymoon", "type": "ShopFixedDateGridItem",
                        "purchaseType": "Resource", "resourceType": "Premium", "resourceCost": "1", "prereqs": [
                        {"type": "timer", "string": "createdAt", "int": 0, "bool": true},
                        {"type": "timer", "string": "offer", "int": 86400, "bool": false}]}])");
                });
    LaunchAndSettle();
    // Puts the offer on sale the given number of seconds ago, plans again and returns the delay of
    // the saved Shop reminder, or -1 if there is none.
    const auto delayAfter = [](int secondsOnSale) -> std::int64_t
    {
        users().SetTimer("offer", ServerTime() - secondsOnSale);
        session().ScheduleLocalNotifications();
        for (const LocalNotificationModel& reminder : users().GetSavedNotifications(GameMode::Default))
            if (reminder.type == Shop)
                return reminder.fireDate - TimeUtil::GetDeviceTime();
        return -1;
    };
    // The offer lasts 86400 seconds: 86400 - 1000 - 7200 = 78200. With exactly two hours left, the
    // reminder would be due at once, and none is planned.
    EXPECT_EQ(delayAfter(1000), 78200);
    EXPECT_EQ(delayAfter(86400 - 7200), -1);
}

// Its date is kept as text, which holds no year past 9999 and reads one far too early as long past.
TEST_F(RemindersTest, ADateIsReadBackAsItWasWrittenAsFarAsTheTextReaches)
{
    StartEngine();
    constexpr std::int64_t LAST = LATEST_TIME;
    // The second pair, 2^31, is one more than a signed 32-bit integer holds, so a narrowed date
    // would show up here.
    for (const auto [written, read] : {std::pair<std::int64_t, std::int64_t>{START_DATE, START_DATE},
                                       {std::int64_t{1} << 31, std::int64_t{1} << 31},
                                       {LAST, LAST},
                                       {std::numeric_limits<std::int64_t>::max(), LAST},
                                       {std::numeric_limits<std::int64_t>::min(), 0}})
    {
        const LocalNotificationModel reminder{Shop, written, "Free"};
        EXPECT_EQ(FromJson<LocalNotificationModel>(WriteJson(reminder)).fireDate, read) << written;
    }
}

TEST_F(RemindersTest, OnlyListedTypesCanBeSwitchedOff)
{
    SetContent("data/config/notifications.json",
               R"({"canBeDisabled": {"Ad": true, "2": true}, "enabledInitially": {"Ad": true}})");
    Launch();
    // Shop is off from the start as enabledInitially leaves it out, so its toggle turns it on,
    // while Ad starts on and goes off. Retention, named in neither list, is still on after its
    // toggle.
    EXPECT_FALSE(manager().IsTypeEnabled(Shop));
    for (const auto type : {Ad, Shop, Retention})
        manager().ToggleTypeEnabled(type);
    EXPECT_FALSE(manager().IsTypeEnabled(Ad));
    EXPECT_TRUE(manager().IsTypeEnabled(Shop));
    EXPECT_TRUE(manager().IsTypeEnabled(Retention));
}

using CommonPropsTest = SessionTest;

TEST_F(CommonPropsTest, ABootReportsTheLastSnapshot)
{
    BeginLaunch();
    EXPECT_EQ(BrimwellCommonPropsHelper::GetCommonProps().size(), 1);
    WaitUntilReady();
    // 18 billion does not fit a 32-bit integer, so the balance is reported as the largest one,
    // 2147483647, rather than wrapped.
    ResourceManager::instance().SetResource("Premium", BigInteger(2'000'000'000) * 9);
    Quit();

    BeginLaunch();
    // Read before the second launch is ready, when the first launch had a single property to give
    // at this point. The rest therefore comes from the run before.
    const Dictionary props = BrimwellCommonPropsHelper::GetCommonProps();
    EXPECT_EQ(props.at("hard_currency_balance"), 2147483647);
    EXPECT_EQ(props.at("game_mode"), "regular");
    // A value that is not known is reported as null under its key, not left out.
    EXPECT_TRUE(props.at("event_currency_2_spent").is_null());
    EXPECT_TRUE(props.contains("device_quality"));
}
}
}
