/*
 * Pays the leaderboard prize of the event run that ended last. A request for the player's place
 * goes out at initialization or from the periodic update, its answer starts a task that waits
 * until the time away has been paid, and that task grants the prize or notes that none is due. A
 * tag on the default mode's user, one per schedule, marks a run as settled and ends the asking.
 * Timed prizes are also paid for the time away since the run ended, which ties this code to the
 * idle and spell managers.
 */
#include "liveops/events/UserEventRewardsManager.h"

#include "bignum/BigIntegerUtil.h"
#include "core/localization/LocalizationManager.h"
#include "core/text/StringUtil.h"
#include "core/time/TimeManager.h"
#include "economy/idle/IdleManager.h"
#include "engine/time/Time.h"
#include "items/spells/SpellManager.h"
#include "liveops/events/PrizeClock.h"
#include "liveops/events/UserEventManager.h"
#include "rules/rewards/RewardHelper.h"
#include "session/SessionManager.h"
#include "session/analytics/AnalyticsHelper.h"
#include "session/leaderboards/LeaderboardManager.h"
#include "session/user/UserManager.h"
#include "tutorials/narrator/AnnouncementDialog.h"
#include "ui/dialogs/DialogManager.h"

namespace landslide
{
namespace
{
std::string TagOf(const std::string& scheduleName)
{
    return UserEventRewardsManager::EVENT_REWARDS_APPLIED_TAG_PREFIX + scheduleName;
}

void Congratulate(int position, const BigInteger& paidForTimeAway)
{
    // Positions count from zero, so position 0 is announced as 1.
    const std::string speech =
        Localize("event_reward_text_1", {{"position", StringUtil::AddCommasAtThousands(position + 1)}});
    auto* narrator = DialogManager::Open<AnnouncementDialog>(NarratorState::thumbup, speech);
    if (!narrator)
        return;
    narrator->Queue(NarratorState::thumbup, Localize("event_reward_text_2"), "", false, false);
    if (paidForTimeAway > 0)
        narrator->Queue(NarratorState::thumbup,
                        Localize("event_reward_time_away", {{"points", BigIntegerUtil::Abbreviate(paidForTimeAway)}}),
                        "", false, false);
}

// Where each spell of the prize stood before it: one that ran already was paid with the time away as it ran.
StringMap<std::int64_t> SpellEnds(const Rewards& rewards)
{
    // Must be read before the rewards are applied, since applying them moves the end times.
    // Rewards without a spell name are passed over.
    StringMap<std::int64_t> ends;
    for (const RewardConfig& reward : rewards)
        if (reward.type == RewardType::Spell)
            if (const std::string spell = RewardHelper::GetSpellRewardName(reward); !spell.empty())
                ends[spell] = SpellManager::instance().GetEndTime(spell);
    return ends;
}

// The time away since the run's end that the replays paid without the prize.
PrizeClock ClockOf(const UserEventScheduleConfig& schedule)
{
    // With nothing noted, the clock starts now. For a run that ended at 1000, a present of 5000
    // and stretches 1000 to 2000 and 3000 to 3500, the time away is 1500, so the clock starts at
    // 3500.
    std::vector<CalendarStretch> away;
    if (const auto* noted = UserManager::instance().Store(&UserModel::timeAwayBeforePrize, GameMode::Default))
        for (const PaidTimeAwayModel& stretch : *noted)
            away.push_back({stretch.from, stretch.until});
    return {schedule.GetEndTimestamp(), ServerTime(), std::move(away)};
}

BigInteger PayForTimeAway(std::int64_t runEnd, const PrizeClock& clock, const StringMap<std::int64_t>& endsBefore)
{
    StringMap<CalendarStretch> windows;
    // The end time is read after the grant, so it includes the prize. With the clock that starts
    // at 3500, a spell ending at 4700 has used 1200: 1000 fill the first stretch, and the other
    // 200 reach 3200 on the calendar. The window opens at the run's end, or at the spell's former
    // end if that is later.
    for (const auto& [spell, endBefore] : endsBefore)
        windows[spell] = {std::max(runEnd, endBefore), clock.ToCalendar(SpellManager::instance().GetEndTime(spell))};
    return IdleManager::instance().PayPrizeForTimeAway(windows);
}
}

// An answer that was awaited before a restart may never come.
Task UserEventRewardsManager::Initialize()
{
    if (WarnIfInitialized())
        co_return;
    pendingLeaderboardName.clear();
    auto& answers = LeaderboardManager::instance().getAroundPlayerLeaderboardSuccessCallbacks;
    // Removing first keeps a single subscription when the manager is initialized again.
    answers.RemoveAll(this);
    answers.Add(this, &UserEventRewardsManager::OnGetAroundPlayerLeaderboardSuccess);
    // Has to come before the call below, which does nothing while this is false.
    initialized = true;
    TryApplyLastExpiredEventRewards();
    co_await NextFrame();
}

bool UserEventRewardsManager::AreEventRewardsAlreadyApplied(const std::string& scheduleName)
{
    const auto* tags = UserManager::instance().GetTags(GameMode::Default);
    return tags && tags->contains(TagOf(scheduleName));
}

void UserEventRewardsManager::MarkEventRewardsAsApplied(const std::string& scheduleName, std::string_view rewardTag)
{
    UserManager::instance().SetTag(TagOf(scheduleName), rewardTag, GameMode::Default);
}

const UserEventScheduleConfig* UserEventRewardsManager::FindScheduleToReward()
{
    // Prizes are settled in the default mode only. An event world that is being played puts this
    // off, and the update finds the run again afterwards.
    if (GameManager::CurrentMode() != GameMode::Default)
        return nullptr;
    const UserEventScheduleConfig* schedule = UserEventManager::instance().GetLastExpiredScheduleConfig();
    // A run is owed a prize while it has no tag, and only if it names both a reward group and a
    // leaderboard.
    const bool owed = schedule && !AreEventRewardsAlreadyApplied(schedule->name) &&
                      schedule->GetProgressionLeaderboardRewardGroup() &&
                      !schedule->GetProgressionLeaderboardName().empty();
    return owed ? schedule : nullptr;
}

// The place is always asked for anew: the one last seen during the event need not be the final one.
void UserEventRewardsManager::TryApplyLastExpiredEventRewards()
{
    const UserEventScheduleConfig* schedule = initialized ? FindScheduleToReward() : nullptr;
    if (!schedule)
        return;
    // The run and the time of asking let the update decide when to ask again. The pending name is
    // set before the request is queued, so even an immediate answer is recognized.
    m_askedFor = schedule->name;
    m_askedAt = ServerTime();
    pendingLeaderboardName = schedule->GetProgressionLeaderboardName();
    LeaderboardManager::instance().QueueGetAroundPlayerLeaderboard(pendingLeaderboardName, 1);
}

void UserEventRewardsManager::Update()
{
    if (!IsRunning() || !Time::Elapsed(m_intervalTimer, UPDATE_INTERVAL))
        return;
    // An answer may fail to come, so the question is repeated for a new run or after
    // ASK_AGAIN_AFTER. Once the run is tagged, nothing is found here and the asking ends.
    const UserEventScheduleConfig* schedule = FindScheduleToReward();
    if (schedule &&
        (schedule->name != m_askedFor || SaturatedTimeDifference(ServerTime(), m_askedAt) >= ASK_AGAIN_AFTER))
        TryApplyLastExpiredEventRewards();
}

void UserEventRewardsManager::OnGetAroundPlayerLeaderboardSuccess(const std::string& leaderboardName)
{
    // The callback also reports leaderboards that others asked for; the name sorts those out.
    // Clearing it lets one request start one settlement, even if two answers arrive.
    if (leaderboardName != pendingLeaderboardName)
        return;
    pendingLeaderboardName.clear();
    StartTask(SettleWhenReady(leaderboardName));
}

// The narrator needs a screen to speak on. The time away is paid first, without the prize: a timed prize granted before
// its replay would be in force over all of it, days before the run ended. Its share of that time is paid on top.
Task UserEventRewardsManager::SettleWhenReady(std::string leaderboardName)
{
    co_await Until([] { return IdleManager::instance().HasPaidTimeAway(); });
    // Looked up anew after the wait, in which the mode may have changed, a later run may have
    // ended or another settlement may have tagged this one.
    const UserEventScheduleConfig* schedule = FindScheduleToReward();
    const LeaderboardModel* board = LeaderboardManager::instance().GetLeaderboardModel(leaderboardName, false);
    // Leaves without a tag, so the run stays owed and the update can ask again.
    if (!schedule || !board || schedule->GetProgressionLeaderboardName() != leaderboardName)
        co_return;
    if (const auto& entry = board->loggedInUserEntry; entry && entry->StatValue >= 1)
        Grant(*schedule, entry->Position);
    else
    {
        // No entry, or a score below 1, earns nothing. The tag still closes the run, and the noted
        // time away is dropped because no prize will use it.
        MarkEventRewardsAsApplied(schedule->name, NO_REWARDS_APPLIED);
        IdleManager::instance().ForgetTimeAwayBeforePrize();
    }
}

const Rewards* UserEventRewardsManager::FindRewards(const UserEventScheduleConfig& schedule, int position)
{
    const auto* group = schedule.GetProgressionLeaderboardRewardGroup();
    if (!group || group->empty())
        return nullptr;
    // Keeps the tier within the group: with three tiers, an index of -1 becomes 0 and one of 7
    // becomes 2. The result points into the group itself, which Grant relies on to work out the
    // tier.
    return &(*group)[std::clamp<int>(schedule.GetProgressionLeaderboardTierIndexFromPosition(position), 0,
                                     group->size() - 1)];
}

void UserEventRewardsManager::Grant(const UserEventScheduleConfig& schedule, int position)
{
    BigInteger paidForTimeAway;
    // Tagged before anything is granted, so a grant that breaks off midway is not repeated by the
    // next update. If a tier is found, its own tag replaces this one.
    MarkEventRewardsAsApplied(schedule.name, NO_REWARDS_APPLIED);
    if (const Rewards* rewards = FindRewards(schedule, position))
    {
        // The distance from the start of the group is the tier index: the third entry gives 2, and
        // the tag ends in ";2".
        const auto tierIndex = rewards - schedule.GetProgressionLeaderboardRewardGroup()->data();
        MarkEventRewardsAsApplied(schedule.name,
                                  fmt::format("{};{}", schedule.progressionLeaderboardRewardGroup, tierIndex));
        EconomyAnalyticsEvent record("EventReward", RewardHelper::SummarizeRewards(*rewards), schedule.name);
        // The order matters from here on: note the former spell ends, fix the clock, apply the
        // rewards from the clock's start, then pay for the time away from the new ends.
        const StringMap<std::int64_t> spellEnds = SpellEnds(*rewards);
        const PrizeClock clock = ClockOf(schedule);
        RewardHelper::ApplyRewards(*rewards, 1, clock.Start());
        paidForTimeAway = PayForTimeAway(schedule.GetEndTimestamp(), clock, spellEnds);
        AnalyticsHelper::TrackEvent(record);
    }
    else
        IdleManager::instance().ForgetTimeAwayBeforePrize();
    // Saves the tag and the rewards together, before the dialog opens, so the prize does not
    // depend on the player reading it to the end.
    SessionManager::instance().SaveUser();
    Congratulate(position, paidForTimeAway);
}
}
