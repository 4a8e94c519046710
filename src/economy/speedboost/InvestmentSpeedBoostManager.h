#pragma once

#include "core/lifecycle/FeatureManager.h"
#include "economy/idle/OfflineActions.h"
#include "economy/speedboost/InvestmentSpeedBoostConfig.h"

#include <span>

namespace landslide
{
enum class InvestmentSpeedBoostState
{
    NotReady,
    ShowTutorial,
    Hidden,
    Waiting,
    Active,
    CoolingDown,
};

// A burst of speed that the player starts, keeps going by tapping, and then waits for again. Its state follows from
// two saved timers. The time-warp packs are configured here too.
class InvestmentSpeedBoostManager : public FeatureManager<InvestmentSpeedBoostManager>
{
public:
    static constexpr const char* BOOST_START_TIMER_KEY = "investmentSpeedBoostStartedAt";
    static constexpr const char* BOOST_DURATION_TIMER_KEY = "investmentSpeedBoostDuration";
    static constexpr const char* TUTORIAL = "ftue_investment_speed_boost";

    std::shared_ptr<InvestmentSpeedBoostConfig> config;
    InvestmentSpeedBoostState state = InvestmentSpeedBoostState::NotReady;
    // Only shown and reported: the items' effects do the work.
    float speedMultiplier = 0;
    float boostTimeLeft = 0;
    float maxDurationExtension = 0;
    Callback<> OnTimeWarpClickedCallback;

    Task PreInitialize();
    Task Initialize();

    bool IsEnabled() const;
    bool IsUnlocked() const;
    bool IsEnabledAndUnlocked() const { return IsEnabled() && IsUnlocked(); }
    bool HasAnySpeedBoostItem() const;

    static std::int64_t GetBoostStartTime();
    static void SetBoostStartTime(std::int64_t time);
    static int GetBoostDuration();
    static void SetBoostDuration(int seconds);
    static std::int64_t GetBoostEndTime() { return SaturatedTimeSum(GetBoostStartTime(), GetBoostDuration()); }
    float GetMaxDuration() const;
    int GetCooldownTimeLeft() const;
    void ExtendMaxDuration(float delta) { maxDurationExtension = std::max(0.0f, maxDurationExtension + delta); }

    void ActivateBoost();
    void ApplyInteractBonus();
    // Warped time counts towards the cooldown.
    void ApplyTimeWarp(int duration);
    void RefreshState();

    // Leaves alone the effects that are in force already.
    void ApplyItemEffects() const;
    void RemoveItemEffects() const;
    void ComputeSpeedMultiplier();
    void TryAutoGrantItems() const;

    const TimeWarpPack* GetTimeWarpPack(std::string_view name) const;
    // The caller takes the pack from the player's stock.
    static void ExecuteTimeWarp(const TimeWarpPack* pack, const Callback<bool>& callback);
    void TimeWarpPackClicked() const { OnTimeWarpClickedCallback(); }

private:
    void Update() override;
    void ClearRunState() override;

    std::span<const std::string> BoostItems() const;
    InvestmentSpeedBoostState StateByTheClock() const;
    void KeepBoostRunning();
    void EndBoost();
    void TrackBoost(std::string_view result) const;
    void OnItemCountModified(const std::string& itemName, int count);
    void PlayerRetired();

    // Tapped time that does not yet make a whole second.
    float m_durationCache = 0;
    bool m_hasSpeedBonus = false;
};

// Keeps a boost in force for the stretch of the time away in which it still ran, and no longer.
class SpeedBoostExpiredOfflineAction : public IOfflineAction
{
    void ApplyBonus() override { InvestmentSpeedBoostManager::instance().ApplyItemEffects(); }
    void RemoveBonus() override { InvestmentSpeedBoostManager::instance().RemoveItemEffects(); }
};
}
