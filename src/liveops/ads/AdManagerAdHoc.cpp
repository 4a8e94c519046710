/*
 * Offers the player a bonus in return for watching a video, from the draw through the payment to
 * the end of its effects. PresentAdHocAd draws a bonus into m_pendingAdHocBonus and asks the
 * player; accepting plays the video, and once that is watched GrantPendingAdHocBonus pays before
 * AdHocAdViewSuccess confirms. The pending pointer is held only in memory, while the active bonus
 * name, the super lobby target and the period start go through UserManager. isAdHocBonusActive
 * marks that effects await cleaning up, which EndExpiredAdHocBonus does when the bonus has run
 * out.
 */
#include "liveops/ads/AdManager.h"

#include "bignum/BigIntegerUtil.h"
#include "core/time/TimeManager.h"
#include "economy/effects/EffectManager.h"
#include "economy/investments/InvestmentManager.h"
#include "economy/resources/ResourcesConfig.h"
#include "engine/time/Random.h"
#include "liveops/events/UserEventManager.h"
#include "politics/candidate/CandidateManager.h"
#include "rules/rewards/RewardHelper.h"
#include "session/SessionManager.h"
#include "session/analytics/AnalyticsHelper.h"
#include "session/user/UserManager.h"
#include "ui/dialogs/DialogHelper.h"

namespace landslide
{
namespace
{
// These strings are the keys under which values are stored through UserManager, so changing one
// orphans what existing users have stored.
constexpr const char* START_TIMER = "AdHocBonusStartTime";
constexpr const char* PRESENTED_TIMER = "AdHocLastPresentedTimestamp";
constexpr const char* ACTIVE_BONUS_TAG = "AdHocActiveBonus";
constexpr const char* TARGET_TAG = "AdHocSuperLobbyBonusTarget";
constexpr const char* NAVIGATION_ELEMENT = "AdHoc Offer";
// Out of a hundred draws, on top of its ordinary share.
constexpr int GOLD_CHANCE = 10;

std::string EventResourceName()
{
    return LocalizationManager::instance().GetResourceName(ResourceType::EVENT);
}

// Only the first reward is named in the text, so a bonus that lists several shows the amount of
// the one in front; an empty list gives "0" instead of reading a missing element.
std::string FirstRewardAmount(const AdHocBonusConfig& bonus)
{
    return bonus.rewards.empty()
               ? "0"
               : BigIntegerUtil::Abbreviate(RewardHelper::GetResourceRewardAmount(bonus.rewards.front()));
}

// The bonus name is part of the localization key, as it is for the "_confirm" text in
// AdHocAdViewSuccess, so a new or renamed bonus needs both texts under its name.
std::string PresentationText(const AdHocBonusConfig& bonus)
{
    const std::string key = "AdHocAds_" + bonus.name + "_present";
    return bonus.name == AdHocBonusName::EVENT_RESOURCE ? Localize(key, {{"resourceName", EventResourceName()}})
                                                        : Localize(key);
}

// The super lobby's text names the stored target, so this must run after StartAdHocEffects has
// drawn one. A bonus whose text has no placeholders gets an empty set.
Replacements ConfirmationValues(const AdHocBonusConfig& bonus)
{
    if (bonus.name == AdHocBonusName::SUPER_LOBBY)
        return {{"lobbyName", Localize(AdManager::GetAdHocSuperLobbyBonusTarget() + "_name")}};
    if (bonus.name == AdHocBonusName::GOLD_BARS)
        return {{"goldBarAmount", FirstRewardAmount(bonus)}};
    if (bonus.name == AdHocBonusName::EVENT_RESOURCE)
        return {{"resourceName", EventResourceName()}, {"resourceAmount", FirstRewardAmount(bonus)}};
    return {};
}

// Gives nullopt for a bonus that has no economy event of its own; GrantPendingAdHocBonus then
// sends none. An event resource is recorded only while the player is in an event that is
// activated, because the record carries that event's schedule name.
std::optional<EconomyAnalyticsEvent> AnalyticsRecordOf(const AdHocBonusConfig& bonus)
{
    const UserEventManager& events = UserEventManager::instance();
    if (bonus.name == AdHocBonusName::GOLD_BARS)
        return EconomyAnalyticsEvent(bonus.name, RewardHelper::SummarizeRewards(bonus.rewards), "Ad Hoc Ad");
    if (bonus.name == AdHocBonusName::EVENT_RESOURCE && GameManager::InEvent() && events.HasActivatedEvent())
        return EconomyAnalyticsEvent(bonus.name, RewardHelper::SummarizeRewards(bonus.rewards),
                                     events.GetActivatedScheduleName());
    return std::nullopt;
}

// The size works as an exclusive upper bound: three names draw index 0, 1 or 2. With no active
// investment the result is empty, which IsActiveSuperLobby never matches.
std::string DrawActiveInvestment()
{
    const std::vector<std::string> names = InvestmentManager::instance().GetActiveInvestmentNames();
    return names.empty() ? "" : names[static_cast<std::size_t>(Random::Range(0, static_cast<int>(names.size())))];
}
}

bool AdHocBonusConfig::HavePremiumInstantRewards() const
{
    return std::ranges::any_of(rewards,
                               [](const RewardConfig& reward)
                               {
                                   // The type is checked first, so that the resource type is asked
                                   // only of rewards that are resources.
                                   return reward.type == RewardType::Resource &&
                                          RewardHelper::GetResourceRewardType(reward) == ResourceType::PREMIUM;
                               });
}

// Gives the position of the first match in adHocAdBonuses, or -1 if no bonus pays premium at once;
// callers must check for -1 before indexing.
int AdsConfig::GetAdHocBonusIndexWithPremiumInstantRewards() const
{
    const auto bonus = std::ranges::find_if(adHocAdBonuses, &AdHocBonusConfig::HavePremiumInstantRewards);
    return bonus == adHocAdBonuses.end() ? -1 : static_cast<int>(bonus - adHocAdBonuses.begin());
}

// An empty name stands for no active bonus: ForgetAdHocBonus stores one, and
// GetAdHocBonusConfigWithName answers it with null.
std::string AdManager::GetActiveAdHocBonus()
{
    return UserManager::instance().GetTag(ACTIVE_BONUS_TAG);
}

void AdManager::SetActiveAdHocBonus(std::string_view name)
{
    UserManager::instance().SetTag(ACTIVE_BONUS_TAG, name);
}

std::string AdManager::GetAdHocSuperLobbyBonusTarget()
{
    return UserManager::instance().GetTag(TARGET_TAG);
}

void AdManager::SetAdHocSuperLobbyBonusTarget(std::string_view investmentName)
{
    UserManager::instance().SetTag(TARGET_TAG, investmentName);
}

std::int64_t AdManager::GetLastAdHocBonusPeriodStartTime()
{
    return UserManager::instance().GetTimer(START_TIMER);
}

void AdManager::SetLastAdHocBonusPeriodStartTime(std::int64_t time)
{
    UserManager::instance().SetTimer(START_TIMER, time);
}

std::int64_t AdManager::GetAdHocLastPresentedTimestamp()
{
    return UserManager::instance().GetTimer(PRESENTED_TIMER);
}

void AdManager::SetAdHocLastPresentedTimestamp(std::int64_t time)
{
    UserManager::instance().SetTimer(PRESENTED_TIMER, time);
}

// The result points into Settings() and is not owned by the caller. An empty name gives null even
// if some entry in the list has no name.
const AdHocBonusConfig* AdManager::GetAdHocBonusConfigWithName(std::string_view name) const
{
    const auto bonus = std::ranges::find(Settings().adHocAdBonuses, name, &AdHocBonusConfig::name);
    return !name.empty() && bonus != Settings().adHocAdBonuses.end() ? &*bonus : nullptr;
}

// The empty check comes first because a forgotten target is stored as an empty string, which would
// otherwise equal an empty investment name. The target alone is not enough either: the super lobby
// must be the active bonus and still be running.
bool AdManager::IsActiveSuperLobby(std::string_view investmentName) const
{
    return !investmentName.empty() && GetAdHocSuperLobbyBonusTarget() == investmentName &&
           GetActiveAdHocBonus() == AdHocBonusName::SUPER_LOBBY && IsBonusActive(AdType::AdHoc);
}

bool AdManager::CanDisplayAdHocAds() const
{
    // The minimum is inclusive: with a minimum of 10, level 9 is refused and level 10 goes on to
    // the switch below.
    if (CandidateManager::instance().GetCandidateLevel() < Settings().adHocMinimumLevel)
        return false;
    return Settings().adHocAdsEnabled;
}

// The last candidate is left out of the even draw, so that gold can be listed there and come only by its own chance.
const AdHocBonusConfig* AdManager::DrawAdHocBonus() const
{
    // A super lobby needs an active investment as its target, so without one it is not a candidate
    // and StartAdHocEffects cannot be left with nothing to draw from.
    const bool hasFloors = !InvestmentManager::instance().GetActiveInvestmentNames().empty();
    std::vector<const AdHocBonusConfig*> candidates;
    for (const AdHocBonusConfig& bonus : Settings().adHocAdBonuses)
        if (hasFloors || bonus.name != AdHocBonusName::SUPER_LOBBY)
            candidates.push_back(&bonus);
    if (candidates.empty())
        return nullptr;

    // With three candidates the bounds are 0 and 2, so only the first two can be drawn here. The
    // order of the configured list therefore matters: whichever candidate stands last has no share
    // in this draw.
    const auto drawn = static_cast<std::size_t>(Random::Range(0, static_cast<int>(candidates.size()) - 1));
    const auto gold = std::ranges::find_if(candidates, &AdHocBonusConfig::HavePremiumInstantRewards);
    // The draw runs from 0 to 99, so 90 to 99 choose the premium bonus, ten in a hundred. It is
    // made only if such a bonus is among the candidates; otherwise the even draw stands.
    return gold != candidates.end() && Random::Range(0, 100) >= 100 - GOLD_CHANCE ? *gold : candidates[drawn];
}

void AdManager::PresentAdHocAd()
{
    // The bonus is kept in two places: the member for GrantPendingAdHocBonus, the local for the
    // callbacks below. Both point into Settings().
    const AdHocBonusConfig* bonus = m_pendingAdHocBonus = DrawAdHocBonus();
    if (!bonus)
        return Log::Warning("Unable to present an ad hoc ad, there is no bonus to offer.");
    AnalyticsHelper::TrackNavActionEvent(GetTypeName(), NAVIGATION_ELEMENT, bonus->name,
                                         AnalyticsHelper::NAV_ACTION_IMPRESSION);

    // Captures the bonus itself, because m_pendingAdHocBonus is already null when this runs:
    // CloseAndYieldForRVCallbacks has the reward granted first and calls back afterwards.
    const RewardVideoViewComplete onEnd(this,
                                        [this, bonus](bool watched)
                                        {
                                            if (watched)
                                                AdHocAdViewSuccess(*bonus);
                                        });
    const Callback<> accept(this, [this, onEnd] { PlayVideoAd(AdType::AdHoc, onEnd); });
    // Serves both the cancel and the close button, so leaving the dialog either way counts as a
    // refusal and drops the pending bonus.
    const Callback<> decline(this,
                             [this, bonus]
                             {
                                 TrackAdHocAdImpression(false, *bonus);
                                 m_pendingAdHocBonus = nullptr;
                             });
    DialogHelper::DisplayFancyConfirm({.messageText = PresentationText(*bonus),
                                       .acceptButtonCallback = accept,
                                       .cancelButtonCallback = decline,
                                       .closeButtonCallback = decline,
                                       .forceClose = true});
}

std::string AdManager::GrantPendingAdHocBonus()
{
    // Taking the pointer out while reading it means that one offer pays once; a second call finds
    // null, logs a warning and returns an empty name.
    const AdHocBonusConfig* bonus = std::exchange(m_pendingAdHocBonus, nullptr);
    if (!bonus)
    {
        Log::Warning("Unable to process ad hoc ad reward, pending ad hoc bonus is null");
        return "";
    }
    // The record is built before the rewards are applied and sent after them, so nothing is
    // reported ahead of the payment.
    auto record = AnalyticsRecordOf(*bonus);
    StartAdHocEffects(*bonus);
    RewardHelper::ApplyRewards(bonus->rewards);
    if (record)
        AnalyticsHelper::TrackEvent(*record);
    return bonus->name;
}

void AdManager::StartAdHocEffects(const AdHocBonusConfig& bonus)
{
    // A bonus without duration effects only pays its rewards: it stores an empty active name and
    // leaves the period start untouched.
    isAdHocBonusActive = bonus.HaveDurationEffects();
    SetActiveAdHocBonus(isAdHocBonusActive ? bonus.name : "");
    if (isAdHocBonusActive)
        SetLastAdHocBonusPeriodStartTime(ServerTime());
    if (bonus.name == AdHocBonusName::SUPER_LOBBY)
        SetAdHocSuperLobbyBonusTarget(DrawActiveInvestment());
    // Comes after the name and the start time are stored, because ApplyAdHocBonuses asks for the
    // active bonus to learn which effects to apply.
    RefreshAdHocBonuses();
}

// Runs only for a watched video, after the grant, so the text can name the lobby that was just
// drawn. The super stack gets no alert here but is still tracked.
void AdManager::AdHocAdViewSuccess(const AdHocBonusConfig& bonus) const
{
    if (bonus.name != AdHocBonusName::SUPER_STACK)
        DialogHelper::DisplayFancyAlert(NarratorState::idle,
                                        Localize("AdHocAds_" + bonus.name + "_confirm", ConfirmationValues(bonus)), {},
                                        true, false);
    TrackAdHocAdImpression(true, bonus);
}

// Acceptance is reported once the video has been watched, not when the accept button is pressed; a
// refusal is reported straight from the dialog's decline callback.
void AdManager::TrackAdHocAdImpression(bool offerAccepted, const AdHocBonusConfig& bonus) const
{
    AnalyticsHelper::TrackNavActionEvent(GetTypeName(), NAVIGATION_ELEMENT, bonus.name,
                                         offerAccepted ? AnalyticsHelper::NAV_ACTION_CLICKED
                                                       : AnalyticsHelper::NAV_ACTION_DISMISSED);
    SessionManager::instance().WritePlayerEventWhenSaved(
        "player_viewed_adhoc_ad", {{"offerAccepted", offerAccepted}, {"adHocBonusConfig", WriteJson(bonus)}});
}

void AdManager::EndExpiredAdHocBonus()
{
    // The flag lets this be called repeatedly: the cleanup and its save happen once for a bonus
    // that has run out, and later calls return here.
    if (!isAdHocBonusActive || IsBonusActive(AdType::AdHoc))
        return;
    isAdHocBonusActive = false;
    RemoveAdHocBonuses();
    ForgetAdHocBonus();
    SessionManager::instance().SaveUserImmediately();
}

void AdManager::ForgetAdHocBonus()
{
    SetActiveAdHocBonus("");
    SetAdHocSuperLobbyBonusTarget("");
}

// Adds to appliedAdHocEffects without clearing it, so applying twice in a row would double the
// effects; RefreshAdHocBonuses removes the old ones first.
void AdManager::ApplyAdHocBonuses()
{
    if (const AdHocBonusConfig* bonus = GetActiveAdHocBonusConfig(); bonus && bonus->HaveDurationEffects())
        std::ranges::move(EffectManager::instance().ApplyEffects(bonus->effects, "Ads_AdHoc"),
                          std::back_inserter(appliedAdHocEffects));
}

void AdManager::RemoveAdHocBonuses()
{
    // The list is emptied as it is handed over, so a repeated call has nothing left to remove.
    EffectManager::instance().RemoveEffects(std::exchange(appliedAdHocEffects, {}));
}

void AdManager::RefreshAdHocBonuses()
{
    RemoveAdHocBonuses();
    ApplyAdHocBonuses();
}
}
