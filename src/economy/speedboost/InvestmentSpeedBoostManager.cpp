/*
 * Runs a timed speed boost that is made of item effects. Start time and duration are saved as user
 * timers, from which RefreshState derives the state by the server clock; Update compares the state
 * before and after, and either keeps the boost running or ends it. boostTimeLeft is a finer count
 * between those whole seconds, held down by the saved end time. PreInitialize has to load the
 * config before Initialize can grant items, work out the multiplier and resume a boost that still
 * runs.
 */
#include "economy/speedboost/InvestmentSpeedBoostManager.h"

#include "core/events/EventBus.h"
#include "core/time/TimeManager.h"
#include "economy/effects/BaseEffect.h"
#include "economy/idle/IdleManager.h"
#include "engine/time/Time.h"
#include "items/ItemManager.h"
#include "liveops/events/ModeConfig.h"
#include "rules/prerequisites/PrerequisiteHelper.h"
#include "session/SessionManager.h"
#include "session/analytics/AnalyticsHelper.h"
#include "session/user/UserManager.h"
#include "tutorials/TutorialManager.h"

namespace landslide
{
namespace
{
using enum InvestmentSpeedBoostState;

constexpr std::string_view RETIRED_EVENT = "PostRetire";

bool IsTutorialAhead()
{
    const TutorialManager& tutorials = TutorialManager::instance();
    const TutorialConfig* tutorial = tutorials.tutorialConfigsByName.ValueOr(InvestmentSpeedBoostManager::TUTORIAL);
    // False for a tutorial that is not configured, which makes the state Hidden instead of
    // ShowTutorial.
    return tutorial && !tutorials.IsTutorialFinished(tutorial);
}
}

std::shared_ptr<InvestmentSpeedBoostConfig> UserEventTemplateConfig::GetInvestmentSpeedBoostConfig() const
{
    return GetOptionalConfig<InvestmentSpeedBoostConfig>(investmentSpeedBoost);
}

Task InvestmentSpeedBoostManager::PreInitialize()
{
    // RefreshState leaves the state alone when there is no config, so without this reset an
    // earlier state would survive.
    state = NotReady;
    speedMultiplier = boostTimeLeft = maxDurationExtension = m_durationCache = 0;
    config = LoadModeConfig("investment_speed_boost", &UserEventTemplateConfig::GetInvestmentSpeedBoostConfig);
    co_await NextFrame();
    co_await NextFrame();
}

Task InvestmentSpeedBoostManager::Initialize()
{
    if (WarnIfInitialized())
        co_return;
    ItemManager::instance().itemCountModifiedCallbacks.Add(this, &InvestmentSpeedBoostManager::OnItemCountModified);
    EventBus::instance().AddListener(RETIRED_EVENT, {this, &InvestmentSpeedBoostManager::PlayerRetired});
    // Grants come first, so that the multiplier and m_hasSpeedBonus take in the items just given.
    // RefreshState in turn needs m_hasSpeedBonus to choose between the clock and the tutorial.
    TryAutoGrantItems();
    ComputeSpeedMultiplier();
    m_hasSpeedBonus = HasAnySpeedBoostItem();
    RefreshState();
    if (state == Active)
    {
        // A saved boost may still be running: started at 1000 for 60 seconds and resumed at 1040,
        // it has 20 left.
        boostTimeLeft = static_cast<float>(SaturatedTimeDifference(GetBoostEndTime(), ServerTime()));
        ApplyItemEffects();
    }
    initialized = true;
    co_await NextFrame();
}

void InvestmentSpeedBoostManager::ClearRunState()
{
    ItemManager::instance().itemCountModifiedCallbacks.RemoveAll(this);
    EventBus::instance().RemoveListener(RETIRED_EVENT, {this, &InvestmentSpeedBoostManager::PlayerRetired});
    // Only the effects are withdrawn. The saved timers stay, so a later Initialize can resume the
    // boost.
    if (state == Active)
        RemoveItemEffects();
}

void InvestmentSpeedBoostManager::Update()
{
    if (!GameManager::IsReady())
        return;
    // Read before RefreshState, or the moment in which the boost runs out would go unnoticed and
    // its effects would stay.
    const bool wasActive = state == Active;
    RefreshState();
    if (wasActive && state == Active)
        KeepBoostRunning();
    else if (wasActive)
        EndBoost();
}

// The items lose their effects whenever they are reset or counted anew, and frames miss the time spent away.
void InvestmentSpeedBoostManager::KeepBoostRunning()
{
    ApplyItemEffects();
    // The extra second leaves room for tapped fractions that are not saved yet. If the count
    // stands at 40 but the clock leaves 12, it drops to 13.
    const auto mostLeft = static_cast<float>(SaturatedTimeDifference(GetBoostEndTime(), ServerTime())) + 1;
    boostTimeLeft = std::min(boostTimeLeft - Time::UnscaledDeltaTime(), mostLeft);
}

void InvestmentSpeedBoostManager::EndBoost()
{
    // Clearing the cache keeps a leftover fraction from reaching the next boost.
    boostTimeLeft = m_durationCache = 0;
    RemoveItemEffects();
    // The saved duration is reported but not cleared, as the cooldown is still counted from the
    // end time it gives.
    TrackBoost(std::to_string(GetBoostDuration()));
}

void InvestmentSpeedBoostManager::RefreshState()
{
    // Owning a boost item puts the clock in charge; otherwise there is only the tutorial to show,
    // or nothing.
    if (config && m_hasSpeedBonus)
        state = StateByTheClock();
    else if (config)
        state = IsTutorialAhead() ? ShowTutorial : Hidden;
}

InvestmentSpeedBoostState InvestmentSpeedBoostManager::StateByTheClock() const
{
    const std::int64_t now = ServerTime();
    // With a start of 1000, a duration of 60 and a cooldown of 300, the boost is Active from 1000
    // to 1060, CoolingDown from 1061 to 1359 and Waiting from 1360. A start that lies ahead of the
    // clock gives Waiting too.
    if (now <= GetBoostEndTime())
        return GetBoostStartTime() <= now ? Active : Waiting;
    return GetCooldownTimeLeft() > 0 ? CoolingDown : Waiting;
}

bool InvestmentSpeedBoostManager::IsEnabled() const
{
    return initialized && config && PrerequisiteHelper::CheckPrerequisites(config->prereqs);
}

bool InvestmentSpeedBoostManager::IsUnlocked() const
{
    return m_hasSpeedBonus || UserManager::instance().IsStarterPackBannerUnlocked();
}

std::span<const std::string> InvestmentSpeedBoostManager::BoostItems() const
{
    // The span looks into the config's own list, so it must not outlive the config.
    return config ? config->speedBoostItems : std::span<const std::string>();
}

bool InvestmentSpeedBoostManager::HasAnySpeedBoostItem() const
{
    return std::ranges::any_of(BoostItems(), [](const auto& item) { return ItemManager::instance().HasItem(item); });
}

std::int64_t InvestmentSpeedBoostManager::GetBoostStartTime()
{
    return UserManager::instance().GetTimer(BOOST_START_TIMER_KEY);
}

void InvestmentSpeedBoostManager::SetBoostStartTime(std::int64_t time)
{
    UserManager::instance().SetTimer(BOOST_START_TIMER_KEY, time);
}

int InvestmentSpeedBoostManager::GetBoostDuration()
{
    return Saturate(UserManager::instance().GetTimer(BOOST_DURATION_TIMER_KEY));
}

void InvestmentSpeedBoostManager::SetBoostDuration(int seconds)
{
    UserManager::instance().SetTimer(BOOST_DURATION_TIMER_KEY, seconds);
}

float InvestmentSpeedBoostManager::GetMaxDuration() const
{
    return config ? static_cast<float>(config->maxBoostDuration) + maxDurationExtension : 0;
}

int InvestmentSpeedBoostManager::GetCooldownTimeLeft() const
{
    // While a boost runs, this includes what is left of it; StateByTheClock asks only after the
    // end.
    return config ? Saturate(SaturatedTimeDifference(SaturatedTimeSum(GetBoostEndTime(), config->cooldownDuration),
                                                     ServerTime()))
                  : 0;
}

void InvestmentSpeedBoostManager::ActivateBoost()
{
    if (state != Waiting)
        return Log::Warning("{}: Unable to activate speed boost, state is not in waiting.", GetTypeName());
    if (!config)
        return Log::Warning("{}: Unable to activate speed boost, config is null.", GetTypeName());
    ApplyItemEffects();
    SetBoostStartTime(ServerTime());
    SetBoostDuration(config->defaultBoostDuration);
    // KeepBoostRunning only lowers this count, so it has to begin at the full duration.
    boostTimeLeft = static_cast<float>(config->defaultBoostDuration);
    // Both timers must be set by now, since RefreshState reads them to move from Waiting to
    // Active. The save comes later still, so that it holds them.
    RefreshState();
    TrackBoost("start");
    SessionManager::instance().SaveUser();
}

void InvestmentSpeedBoostManager::ApplyInteractBonus()
{
    if (state != Active || !config)
        return;
    // A tap is cut to the room that is left: with a maximum of 120 and 117 on the count, a tap
    // worth 5 adds 3.
    const float added = std::min(static_cast<float>(config->interactBoostDuration), GetMaxDuration() - boostTimeLeft);
    boostTimeLeft += added;
    m_durationCache += added;
    // The timer holds whole seconds, so fractions wait in the cache. A cache of 0.5 and a tap of
    // 2.75 make 3.25: 3 seconds are saved and 0.25 stays.
    if (const float whole = std::floor(m_durationCache); whole >= 1)
    {
        SetBoostDuration(SaturatedSum(GetBoostDuration(), Saturate(whole)));
        m_durationCache -= whole;
    }
}

void InvestmentSpeedBoostManager::ApplyTimeWarp(int duration)
{
    // The cooldown is counted from the start time, so moving that back shortens it: a warp of 200
    // seconds turns 300 left into 100. The start stops at 0. In the other states a warp changes
    // nothing, so it cannot cut a running boost short.
    if (state == CoolingDown)
        SetBoostStartTime(std::max<std::int64_t>(0, SaturatedTimeSum(GetBoostStartTime(), -std::int64_t{duration})));
}

void InvestmentSpeedBoostManager::ApplyItemEffects() const
{
    ItemManager& items = ItemManager::instance();
    // This runs on each Update of an active boost, so without the check the same effects would be
    // applied over and over.
    for (const std::string& item : BoostItems())
        if (!items.appliedEffects.contains(item))
            items.ApplyItemEffects(item, true);
}

void InvestmentSpeedBoostManager::RemoveItemEffects() const
{
    for (const std::string& item : BoostItems())
        ItemManager::instance().RemoveItemEffects(item);
}

void InvestmentSpeedBoostManager::ComputeSpeedMultiplier()
{
    const ItemManager& items = ItemManager::instance();
    // Multipliers add up rather than multiply: owned items worth 2 and 3 make 5. Items with a
    // count of 0 add nothing.
    speedMultiplier = 0;
    for (const std::string& name : BoostItems())
        if (const int count = items.GetItemCount(name); count > 0)
            for (const EffectConfig& effectConfig : items.GetItemConfig(name)->effects)
                if (const EffectPtr effect = BaseEffect::CreateEffect(effectConfig, "", count))
                    speedMultiplier += effect->GetOptionMultiplier(true);
}

void InvestmentSpeedBoostManager::TryAutoGrantItems() const
{
    ItemManager& items = ItemManager::instance();
    // Tops up to the target instead of adding it: with 1 owned and a target of 3, 2 are added. A
    // player who already has enough gets none, so repeated calls do not pile up items.
    if (config)
        for (const auto& [name, target] : config->autoGrantItems)
            if (!name.empty() && items.GetItemCount(name) < target)
                items.AddItem(name, target - items.GetItemCount(name));
}

void InvestmentSpeedBoostManager::OnItemCountModified(const std::string& itemName, int)
{
    if (std::ranges::count(BoostItems(), itemName) == 0)
        return;
    m_hasSpeedBonus = true;
    ComputeSpeedMultiplier();
}

// A boost that began so long ago is over, and so is its cooldown.
void InvestmentSpeedBoostManager::PlayerRetired()
{
    // Only the timer changes here. The next Update then finds the boost no longer Active and calls
    // EndBoost, which withdraws the effects.
    if (state == Active)
        SetBoostStartTime(std::numeric_limits<int>::min());
}

void InvestmentSpeedBoostManager::TrackBoost(std::string_view result) const
{
    AnalyticsHelper::TrackNavActionEvent(GetTypeName(), "InvestmentSpeedBoost",
                                         GameManager::instance().GetGameModeCommonProps(), result,
                                         fmt::format("{}x", speedMultiplier));
}

// The result points into the config's list. Each way of finding nothing logs its own warning and
// gives null; of two packs with the same name, the first is found.
const TimeWarpPack* InvestmentSpeedBoostManager::GetTimeWarpPack(std::string_view name) const
{
    if (!config)
        Log::Warning("Null InvestmentSpeedBoost config ");
    else if (const auto& packs = config->timeWarpPacks; packs.empty())
        Log::Warning("Null TimeWarpPack config ");
    else if (const auto pack = std::ranges::find(packs, name, &TimeWarpPack::name); pack != packs.end())
        return &*pack;
    else
        Log::Warning("Cant find the TimeWarpPack with the name '{}'.", name);
    return nullptr;
}

void InvestmentSpeedBoostManager::ExecuteTimeWarp(const TimeWarpPack* pack, const Callback<bool>& callback)
{
    // A null pack is never looked up; it ends as not owned and is reported like an empty stock.
    const TimeWarpPackModel* stock =
        pack ? UserManager::instance().GetTimeWarpPackModel(*pack, GameManager::CurrentMode()) : nullptr;
    const bool owned = stock && stock->amount > 0;
    if (owned)
        IdleManager::instance().ProcessTimeWarp(pack->period, true);
    else
        Log::Warning("Can NOT execute time warp. {}", pack ? "Not enough amount" : "NULL TimeWarpPack");
    // Called on either outcome, with true only if the warp was run, so the caller knows whether to
    // take a pack from the stock.
    callback(owned);
}
}
