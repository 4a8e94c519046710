#pragma once

#include "core/config/ContentRanges.h"
#include "core/lifecycle/FeatureManager.h"
#include "engine/json/Json.h"

namespace landslide
{
struct UserModel;

struct RetirementConfig
{
    // Within a run, the k-th new prestige costs this times (the prestige owned + k) in Points.
    BigInteger prestigeGainRate;
    BigInteger postAscensionPrestigeGainRate;
    // The bank that makes a first retirement worth it, and for later ones its ratio to the prestige owned.
    BigInteger prestigeRedDotMinimum;
    BigInteger prestigeRedDotMultiplier;
};
BOOST_DESCRIBE_STRUCT(RetirementConfig, (),
                      (prestigeGainRate, postAscensionPrestigeGainRate, prestigeRedDotMinimum,
                       prestigeRedDotMultiplier))
inline auto RangesOf(const RetirementConfig*)
{
    using namespace ContentRanges;
    return std::tuple{InRange(&RetirementConfig::prestigeGainRate, AMOUNT),
                      InRange(&RetirementConfig::postAscensionPrestigeGainRate, AMOUNT),
                      InRange(&RetirementConfig::prestigeRedDotMinimum, AMOUNT),
                      InRange(&RetirementConfig::prestigeRedDotMultiplier, AMOUNT)};
}

// Turns a run's earnings into prestige, and starts the next run.
class RetirementManager : public FeatureManager<RetirementManager>
{
public:
    static constexpr const char* STAT_POINTS_GAINED = "resource_Points";
    static constexpr const char* STAT_PRESTIGE_GAINED = "resource_Prestige";
    static constexpr const char* PLAYER_FIRST_RETIREMENT = "playerFirstRetirement";
    static constexpr float UPDATE_INTERVAL = 1;

    Signal<> bankedPrestigeAppliedCallbacks;
    Signal<> OnRetireByClaim;
    std::shared_ptr<RetirementConfig> config;
    // What retiring now would bring, as of the last second.
    BigInteger prestigeInBank;

    Task PreInitialize();
    Task Initialize();
    Task PreSwitchMode();
    Task Reset() = delete;

    void Retire();
    // A retirement whose save fails is over when the session has restarted.
    bool retiring() const { return m_retiring && GameManager::instance().restarting; }
    // Pays the bank out, and the run goes on.
    void ApplyBankedPrestige();
    void ComputeBankedPrestige();
    void SaveMaxRetirementLevel();

    BigInteger GetPrestigeInBank() const { return prestigeInBank; }
    const BigInteger& GetPrestigeGainRate() const;
    const BigInteger& GetPrestigeRedDotMinium() const { return config->prestigeRedDotMinimum; }
    const BigInteger& GetPrestigeRedDotMultiplier() const { return config->prestigeRedDotMultiplier; }
    BigInteger GetProgressToFirstPrestige() const;
    bool ShowRetireRedDot() const;
    // No new follower and no endorsement point: retiring now would only start the run over.
    bool RetiringPaysNothing() const;
    // In hundredths of a percent of income: a few followers at an odd rate add a fraction of one, which income gets.
    static BigInteger GetIncomeBonusHundredths(const BigInteger& prestige);
    // Once retired: the run's upgrades, which raised each follower's worth, are taken back.
    static BigInteger GetIncomeBonusHundredthsAfterRetiring(const BigInteger& prestige);
    // To the tenth below ten percent, where the fraction shows; in whole percents, shortened as amounts are, past that.
    static std::string ShowIncomeBonus(const BigInteger& hundredths);

    // What every kind of fresh start shares. The operation names itself in the errors.
    static void AwardStartingResources(UserModel& user, std::string_view operation);
    // Takes a waiting content update along.
    static void RestartIntoNewRun();

private:
    void Update() override;

    Task RetireInternal();
    void ReportRetirement();
    void PayOutBank();
    void ResetRun(UserModel& user);
    void OnSaveUserSuccess();

    bool m_retiring = false;
    float m_intervalTimer = UPDATE_INTERVAL;
};
}
