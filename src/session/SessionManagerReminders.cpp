/*
 * Works out which local notifications the player should get while away, and when. A plan object
 * gathers them in its constructor by asking the shop, ads, investments, events and election
 * progress how many seconds remain, and one shared step turns each delay into a device time and a
 * localized text. The scheduling method then stores the plan with the user, joins the list saved
 * for the other mode and hands both to the notification manager. It needs a ready game, so the
 * path taken after a localization update waits for that first.
 */
#include "session/SessionManager.h"

#include "core/config/DictParserUtil.h"
#include "core/time/TimeManager.h"
#include "core/time/TimeUtil.h"
#include "economy/idle/IdleManager.h"
#include "economy/investments/InvestmentManager.h"
#include "economy/investments/InvestmentsConfig.h"
#include "economy/resources/ResourceManager.h"
#include "liveops/ads/AdManager.h"
#include "liveops/events/UserEventManager.h"
#include "liveops/notifications/NotificationManager.h"
#include "politics/candidate/CandidateManager.h"
#include "rules/prerequisites/PrerequisiteHelper.h"
#include "session/user/UserManager.h"
#include "shop/catalogue/ShopManager.h"
#include "shop/purchases/IAPManager.h"
#include "tutorials/TutorialManager.h"

namespace landslide
{
namespace
{
// The reminders that the current mode's state calls for.
class ReminderPlan
{
public:
    using enum LocalNotificationType;

    explicit ReminderPlan(const SessionConfig* config)
    {
        // An event has no shop, ad, retention, investment or event reminders of its own; only the
        // next level is planned in both modes.
        if (GameManager::CurrentMode() == GameMode::Default)
        {
            AddShop();
            AddAdBonus(config);
            Add(Retention, std::int64_t{2} * TimeUtil::SECONDS_PER_HOUR, "LocalNotification_Retention_2Hours");
            Add(Retention, TimeUtil::SECONDS_PER_DAY, "LocalNotification_Retention_1Day");
            AddNextInvestment();
            AddNextEvent();
        }
        AddNextLevel();
    }

    std::vector<LocalNotificationModel> reminders;

private:
    static constexpr int OFFER_WARNING = 2 * TimeUtil::SECONDS_PER_HOUR;

    // What is not in the future needs no reminder.
    void Add(LocalNotificationType type, std::int64_t delay, std::string_view key, const Replacements& values = {})
    {
        // Goals already reached arrive here as a delay of 0 and drop out. The sum saturates, so a
        // very long production time cannot overflow into the past.
        if (delay > 0)
            reminders.push_back({type, SaturatedTimeSum(TimeUtil::GetDeviceTime(), delay), Localize(key, values)});
    }

    void AddShop()
    {
        const ShopManager& shop = ShopManager::instance();
        if (!shop.initialized)
            return;
        for (const ShopItemConfig* item : shop.GetActiveShopItemConfigs(false))
            if (const Prerequisites* prereqs = shop.GetShopItemPrereqs(*item))
                AddOfferEnd("ShopItemNotification_" + item->name, *prereqs);
        Add(Shop, shop.GetRemainigCooldownTimeForFreeShopGiftItem(), "FreeDailyItem_LocalNotification_Message");
    }

    void AddOfferEnd(const std::string& key, const Prerequisites& prereqs)
    {
        if (!LocalizationManager::instance().HasText(key))
            return;
        // The first timer entry that does not parse as true is the one counted. Its text names the
        // countdown and its number is the length in seconds.
        const Prerequisites timers = PrerequisiteHelper::GetPrerequisites(prereqs, "timer");
        const auto running = std::ranges::find_if_not(timers, DictParserUtil::ParseBool);
        if (running == timers.end())
            return;
        const std::int64_t start =
            ShopManager::instance().GetShopItemCountdownTimer(DictParserUtil::ParseString(*running));
        // With a start of 10000, a length of 86400 and a server time of 50000, the offer ends in
        // 46400 seconds and the reminder comes after 39200. Within the last two hours the result
        // is not positive, so none is added.
        if (start > 0)
            Add(Shop, start + DictParserUtil::ParseInt(*running) - ServerTime() - OFFER_WARNING, key);
    }

    void AddAdBonus(const SessionConfig* config)
    {
        const AdManager& ads = AdManager::instance();
        if (!ads.initialized)
            return;
        // A running bonus gets its expiry reminder even during the tutorial, and rules out the two
        // inactive-bonus reminders below.
        if (const int left = ads.GetBonusTimeRemaining(AdType::Stackable); left > 0)
            return Add(Ad, left, "LocalNotification_Ad_BonusExpiration");
        if (!TutorialManager::instance().IsFTUEFinished())
            return;
        // A missing config costs only this one-minute reminder; the six-hour one does not depend
        // on it.
        if (config && ads.IsVideoAdAvailable() &&
            CandidateManager::GetAlltimeMaxCandidateLevel() >= config->minLevelToDisplayAdBonusNotActiveNotification)
            Add(Ad, TimeUtil::SECONDS_PER_MINUTE, "LocalNotification_Ad_BonusNotActive");
        Add(Ad, std::int64_t{6} * TimeUtil::SECONDS_PER_HOUR, "LocalNotification_Ad_BonusNotActive_6Hours");
    }

    static int SecondsToReach(const BigInteger& goal, const BigInteger& reached)
    {
        // The comparison keeps the difference positive: a goal of 500 with 200 reached asks for
        // the time to produce 300.
        return reached < goal ? IdleManager::instance().SecondsToProduceAmount(goal - reached) : 0;
    }

    void AddNextInvestment()
    {
        if (const InvestmentItemConfig* next = InvestmentManager::instance().NextNewInvestmentToBeBought())
            Add(NewInvestmentAvailable,
                SecondsToReach(next->cost, ResourceManager::instance().GetResource(ResourceType::POINTS)),
                "LocalNotification_NewInvestmentAvailable", {{"investmentName", Localize(next->name + "_name")}});
    }

    void AddNextEvent()
    {
        if (const auto* next = UserEventManager::instance().GetNextEventScheduledToStart())
            Add(NewEventStarted, TimeHelper::GetTimeRemainingUntilEvent(next->GetStartTimestamp()),
                "LocalNotification_NewEventStarted");
    }

    void AddNextLevel()
    {
        const CandidateManager& candidate = CandidateManager::instance();
        const int seconds = SecondsToReach(CandidateManager::GetElectionGoal(), candidate.GetElectionProgress());
        // The text names the level to be gained, so a candidate at level 4 reads 5.
        const Replacements level{{"LevelReached", std::to_string(candidate.GetCandidateLevel() + 1)}};
        if (GameManager::InEvent())
            Add(NewWealthLevelEvent, seconds, "LocalNotification_NewWealthLevel_Event", level);
        else
            Add(NewWealthLevel, seconds, "LocalNotification_NewWealthLevel", level);
    }
};
}

void SessionManager::ScheduleLocalNotifications()
{
    // During a boot or a restart the features cannot be asked; the next save plans again.
    if (!GameManager::IsReady())
        return;
    // Leaving here touches neither the saved list nor what was scheduled before.
    if (IAPManager::instance().HasPendingPurchase())
        return;
    UserManager& users = UserManager::instance();
    std::vector<LocalNotificationModel> reminders = ReminderPlan(config.get()).reminders;
    // Stored before the other mode's reminders are appended, or those would be saved as part of
    // this mode's plan.
    users.SetNotifications(reminders);
    // The plan covers the current mode only, so the other mode's reminders come from its last
    // saved plan.
    std::ranges::copy(users.GetSavedNotifications(GameManager::InEvent() ? GameMode::Default : GameMode::UserEvent),
                      std::back_inserter(reminders));
    NotificationManager::instance().ScheduleLocalNotifications(std::move(reminders), true);
}

// Downloaded texts arrive in the middle of the boot.
Task SessionManager::ScheduleLocalNotificationsWhenReady()
{
    // Without the wait, the call below would return at its readiness check and plan nothing with
    // the new texts.
    co_await Until(&GameManager::IsReady);
    ScheduleLocalNotifications();
}

void SessionManager::OnLocalizationUpdated()
{
    StartTask(ScheduleLocalNotificationsWhenReady());
    // The handler serves one update and then unsubscribes; later plans come from other calls to
    // the scheduling method.
    LocalizationManager::OnLocalizationUpdated.Remove(this, &SessionManager::OnLocalizationUpdated);
}
}
