#pragma once

#include "bignum/BigInteger.h"
#include "core/config/ContentRanges.h"
#include "economy/costs/CostConfig.h"

namespace landslide
{
// An offer to multiply a payout.
struct IdleConfig
{
    CostConfig goldAmountCost;
    float adMultiplier = 0;
    float goldMultiplier = 0;
    int maxSecondsToScheduleNotification = 0;
};
BOOST_DESCRIBE_STRUCT(IdleConfig, (), (goldAmountCost, adMultiplier, goldMultiplier, maxSecondsToScheduleNotification))
// A multiplier below zero would take from the player what time away gave.
inline auto RangesOf(const IdleConfig*)
{
    return std::tuple{ContentRanges::FromZero(&IdleConfig::adMultiplier),
                      ContentRanges::FromZero(&IdleConfig::goldMultiplier),
                      ContentRanges::FromZero(&IdleConfig::maxSecondsToScheduleNotification)};
}

// The values that belong to no single feature.
struct GameConfig
{
    // A multiplier m turns a stat's value v into v + v * m / this.
    BigInteger defaultGameStatDenominator;
    BigInteger baseClickBonus;
    int maxPremiumGameLogs = 0;
    int maxAdGameLogs = 0;
    // The shortest time away that is welcomed back.
    int offlineDialogCooldown = 0;
    float trophyManagerUpdateInterval = 0;
    bool applyEffectsFromAllAlignments = false;
    IdleConfig idleConfig;
    IdleConfig levelupConfig;
    // While this is active, a larger purchase is spread over several frames.
    int onBuyInvestmentCrashPreventionAmount = 0;
    bool onBuyInvestmentCrashPreventionActive = false;
};
BOOST_DESCRIBE_STRUCT(GameConfig, (),
                      (defaultGameStatDenominator, baseClickBonus, maxPremiumGameLogs, maxAdGameLogs,
                       offlineDialogCooldown, trophyManagerUpdateInterval, applyEffectsFromAllAlignments, idleConfig,
                       levelupConfig, onBuyInvestmentCrashPreventionAmount, onBuyInvestmentCrashPreventionActive))
// Every multiplier of a stat is divided by the denominator, and none divides by 0.
inline auto RangesOf(const GameConfig*)
{
    using namespace ContentRanges;
    return std::tuple{ContentRanges::FromZero(&GameConfig::maxAdGameLogs),
                      ContentRanges::FromZero(&GameConfig::maxPremiumGameLogs),
                      ContentRanges::FromZero(&GameConfig::offlineDialogCooldown),
                      ContentRanges::FromZero(&GameConfig::onBuyInvestmentCrashPreventionAmount),
                      ContentRanges::AboveZero(&GameConfig::trophyManagerUpdateInterval),
                      InRange(&GameConfig::defaultGameStatDenominator, POSITIVE_AMOUNT),
                      InRange(&GameConfig::baseClickBonus, AMOUNT)};
}
}
