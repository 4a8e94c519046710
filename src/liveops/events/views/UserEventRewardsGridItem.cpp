/*
 * Shows the player's standing in one event run and the rewards that go with it. Populate keeps the
 * schedule config, draws what is already known and asks for the leaderboard if the player is not
 * found on it yet; the answer comes back through a callback that runs the same Refresh.
 * RefreshState turns the leaderboard into m_state, m_position and m_statValue, and the other
 * methods draw from these, so it has to run first. A repeating timer then keeps only the reward
 * countdown up to date.
 */
#include "liveops/events/views/UserEventRewardsGridItem.h"

#include "core/assets/SpriteManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/text/StringUtil.h"
#include "core/time/TimeManager.h"
#include "core/time/TimeUtil.h"
#include "engine/scene/Binder.h"
#include "items/ItemManager.h"
#include "items/spells/SpellManager.h"
#include "items/views/InventoryGridItem.h"
#include "liveops/events/UserEventManager.h"
#include "liveops/events/UserEventRewardsManager.h"
#include "progression/leaderboards/ProgressionLeaderboardManager.h"
#include "rules/rewards/RewardHelper.h"
#include "session/leaderboards/LeaderboardManager.h"

namespace landslide
{
namespace
{
using enum UserEventRewardsGridItem::DisplayState;

// A player off the table of a run that is still on can get onto it, and is told how.
std::string StatusText(UserEventRewardsGridItem::DisplayState state, bool live)
{
    // In the order of the first three DisplayState values, which serve as the index. Valid would
    // be index 3, past the end, so it returns before the lookup. NotRanked is 2, and for a run
    // that is over it gives "EventProgressionLeaderboardNoInfoEnded".
    constexpr std::array KEYS{"NoLeaderboard", "LoadingInfo", "NoInfo"};
    if (state == Valid)
        return "";
    const std::string key = std::string("EventProgressionLeaderboard") + KEYS[static_cast<std::size_t>(state)];
    return Localize(state == NotRanked && !live ? key + "Ended" : key);
}

// 0 when none of them is a spell that still runs.
std::int64_t ExpireTimeOf(const Rewards& rewards)
{
    const SpellManager& spells = SpellManager::instance();
    const std::string spell = RewardHelper::GetSpellRewardName(rewards);
    // The name is tested first, as rewards without a spell give an empty one.
    return !spell.empty() && spells.IsSpellActive(spell) ? spells.GetEndTime(spell) : 0;
}
}

void UserEventRewardsGridItem::Bind(Binder& binder)
{
    BIND_PARTS(binder, background, leaderboardInfoContainer, tierIcon, positionLabel, levelLabel, completionTimeLabel,
               rewardsInfoContainer, rewardsTitle, rewardsDescriptionLabel, rewardsTimerLabel, reachLevelTimerLabel,
               badgesGridItem, statusLabel);
}

void UserEventRewardsGridItem::Populate(const UserEventScheduleConfig& scheduleConfig)
{
    // Only the address is kept, and the repeating timer reads through it later, so the config must
    // outlive this item.
    m_scheduleConfig = &scheduleConfig;
    m_leaderboardName = scheduleConfig.GetProgressionLeaderboardName();
    background.SetSprite(SpriteManager::instance().GetEventGridBackground(scheduleConfig.templateName));
    PopulateBadge();
    // Sets m_state, which decides below whether a request is needed.
    Refresh();

    LeaderboardManager& boards = LeaderboardManager::instance();
    // Added before the request is queued, so that its answer finds a listener.
    boards.getAroundPlayerLeaderboardSuccessCallbacks.Add(
        this, &UserEventRewardsGridItem::OnGetAroundPlayerLeaderboardSuccess);
    // A Valid state already has its entry to draw from, and an event without a leaderboard has no
    // name to ask for. NotRanked asks again, since the board at hand may be older than the
    // player's first score.
    if (m_state == LoadingLeaderboard || m_state == NotRanked)
        boards.QueueGetAroundPlayerLeaderboard(m_leaderboardName, 1);
    InvokeRepeating(UPDATE_INTERVAL, UPDATE_INTERVAL, [this] { RefreshRewardsTimer(); });
}

void UserEventRewardsGridItem::PopulateBadge() const
{
    // The badge is optional twice over: the layout may lack the widget, and the event may
    // highlight no item.
    if (!badgesGridItem || m_scheduleConfig->highlightItem.empty())
        return;
    if (const ItemConfig* badge = ItemManager::instance().GetItemConfig(m_scheduleConfig->highlightItem))
        badgesGridItem->Populate(*badge, false, false);
}

void UserEventRewardsGridItem::OnGetAroundPlayerLeaderboardSuccess(const std::string& leaderboardName)
{
    // The callback reports every leaderboard that is fetched, so answers for other ones are passed
    // over.
    if (leaderboardName == m_leaderboardName)
        Refresh();
}

void UserEventRewardsGridItem::Refresh()
{
    // Both steps below read the state set here. The rewards come last because RefreshRewardsTimer
    // has the final say on whether rewardsTitle is shown.
    RefreshState();
    PopulateLeaderboardInfoContainer();
    PopulateRewardsInfoContainer();
}

// An answer without the player in it means unranked.
void UserEventRewardsGridItem::RefreshState()
{
    const LeaderboardModel* board = LeaderboardManager::instance().GetLeaderboardModel(m_leaderboardName, false);
    // A board can be there without an entry for the player. Both values then fall back to 0, so
    // nothing is left over from an earlier answer.
    const bool listed = board && board->loggedInUserEntry;
    m_position = listed ? board->loggedInUserEntry->Position : 0;
    m_statValue = listed ? board->loggedInUserEntry->StatValue : 0;
    // The missing name is tested first, or such an event would seem to be loading for good.
    // Position 0 is also the leader's, so being unranked is told from the stat value: no board is
    // LoadingLeaderboard, a value of 0 is NotRanked, and 1 or more is Valid.
    if (m_leaderboardName.empty())
        m_state = NoLeaderboardForEvent;
    else
        m_state = !board ? LoadingLeaderboard : m_statValue < 1 ? NotRanked : Valid;
    statusLabel.SetText(StatusText(m_state, UserEventManager::instance().IsEventEligible(m_scheduleConfig)));
}

void UserEventRewardsGridItem::PopulateLeaderboardInfoContainer() const
{
    leaderboardInfoContainer.SetActive(m_state == Valid);
    const bool live = UserEventManager::instance().IsEventEligible(m_scheduleConfig);
    // A run that ended without the player on its table won them nothing: its badge is what the places won.
    rewardsTitle.SetText(
        Localize(m_state == NotRanked && !live ? "event_rewards_title_missed" : "event_rewards_title"));
    if (m_state != Valid)
        return rewardsTitle.SetActive(true);
    // The config counts tiers from 0, while the icons and names are asked for from 1: index 0
    // becomes tier 1. The position is shifted in the same way for display, so the leader's 0 reads
    // as 1.
    const int tier = m_scheduleConfig->GetProgressionLeaderboardTierIndexFromPosition(m_position) + 1;
    tierIcon.SetSprite(SpriteManager::instance().GetProgressionLeaderboardTierIcon(tier));
    positionLabel.SetText(
        Localize(live ? "LeaderboardCurrentPosition" : "LeaderboardFinishPosition",
                 {{"position", StringUtil::AddCommasAtThousands(m_position + 1)},
                  {"tier", LocalizationManager::instance().GetProgressionLeaderboardTierName(tier)}}));
    PopulateScore();
}

void UserEventRewardsGridItem::PopulateScore() const
{
    // The stat value packs two numbers: value 0 is the level, and value 1 is the time it took to
    // reach it. When it cannot be decrypted, the labels are emptied, so that no older score stays
    // on show.
    const auto score = ProgressionLeaderboardManager::instance().DecryptScore(m_statValue, m_scheduleConfig);
    levelLabel.SetText(score ? Localize("LeaderboardLevel", {{"level", std::to_string(score->GetDecryptedValue(0))}})
                             : "");
    // A time already past, counted from the start, which breaks ties on the table: it says so, or it reads as a
    // countdown that has stopped.
    const std::string reached = score ? Localize("LeaderboardReachedAfterStart",
                                                 {{"duration", TimeUtil::FormatTime(score->GetDecryptedValue(1), 3)}})
                                      : "";
    // Two labels in different parts of the layout carry the same text.
    for (const Label& label : {completionTimeLabel, reachLevelTimerLabel})
        label.SetText(reached);
}

const Rewards* UserEventRewardsGridItem::EventRewards() const
{
    // Outside Valid, m_position is 0, which would otherwise fetch the leader's rewards for a
    // player who has no place.
    return m_state == Valid ? UserEventRewardsManager::FindRewards(*m_scheduleConfig, m_position) : nullptr;
}

void UserEventRewardsGridItem::PopulateRewardsInfoContainer() const
{
    rewardsInfoContainer.SetActive(m_state == Valid);
    const Rewards* rewards = EventRewards();
    rewardsDescriptionLabel.SetText(
        rewards ? Localize("LeaderboardTierRewards", {{"prizes", RewardHelper::LocalizePrizes(*rewards)}})
                : Localize("EventProgressionLeaderboardNoRewards"));
    // Called here as well as by the timer, so that the title and the countdown are right at once
    // and not only after the first interval.
    RefreshRewardsTimer();
}

void UserEventRewardsGridItem::RefreshRewardsTimer() const
{
    const Rewards* rewards = EventRewards();
    // Rewards for the place are not enough: the countdown starts to show once they have been
    // applied for this event. As this is asked at each tick, the switch happens while the item is
    // on screen.
    const bool paid = rewards && UserEventRewardsManager::AreEventRewardsAlreadyApplied(m_scheduleConfig->name);
    // The timer label takes the title's place, so exactly one of the two is active.
    rewardsTimerLabel.SetActive(paid);
    rewardsTitle.SetActive(!paid);
    if (!paid)
        return;
    // The time left follows the spell among the rewards. At 1 the countdown still shows; at 0 or
    // below the text says that the rewards have expired.
    const int left = TimeHelper::GetTimeRemainingUntilEvent(ExpireTimeOf(*rewards));
    rewardsTimerLabel.SetText(
        left < 1 ? Localize("LeaderboardRewardsExpired")
                 : Localize("LeaderboardRewardsActive", {{"timeLeft", TimeUtil::FormatTime(left, 2)}}));
}
}
