#pragma once

#include "economy/investments/InvestmentsConfig.h"
#include "economy/stats/GameplayStat.h"

#include <unordered_map>

namespace landslide
{
// The base of the three stats that every investment has.
class InvestmentStat : public GameplayStat
{
public:
    InvestmentStat(const InvestmentItemConfig& investment, std::string name, BigInteger base)
        : GameplayStat(std::move(name), std::move(base)), config(investment)
    {
    }

    const InvestmentItemConfig& config;

protected:
    int Owned() const;
};

// Prices an investment's next units. Its rows ask every frame, so every answer is kept until it may be wrong.
class InvestmentCostStat : public InvestmentStat
{
public:
    // From this unit on, prices come from the exact coefficient table.
    static constexpr int MAX_FLOATING_POINT_COEFFICIENT_CALCULATION = 100;

    using InvestmentStat::InvestmentStat;

    // The price of the unit that brings the count to newAmountOwned.
    const BigInteger& CalculateInvestmentTierCost(int newAmountOwned);
    BigInteger GetPurchaseCost(int amountToPurchase);
    int GetMaxPurchasableAmount();
    void OnInvestmentPurchased();

    void ModifyBase(const BigInteger& delta) override;
    void AddMultiplier(ModifierPtr modifier) override;
    void RemoveMultipliersWithId(std::string_view id) override;
    void AddAdditive(ModifierPtr modifier) override;
    void RemoveAdditivesWithId(std::string_view id) override;

private:
    BigInteger PriceUnit(int number);
    const BigInteger& RunningTotal(int quantity);
    void ForgetPrices();

    std::unordered_map<int, BigInteger> m_cachedTierCosts;
    // Entry k is the price of k more units for a player who owns m_ownedWhenPriced.
    std::vector<BigInteger> m_cachedPurchaseCosts;
    int m_ownedWhenPriced = 0;
    int m_maxPurchasableAmount = 0;
};

// What one cycle of all owned units pays, and the production that pays it.
class InvestmentBonusStat : public InvestmentStat
{
public:
    // However short its cycle, a floor pays no more often than this.
    static constexpr float MIN_TICK_THRESHOLD = 0.2f;
    static constexpr int PRODUCTION_BLOAT_FACTOR = 10000;

    using InvestmentStat::InvestmentStat;

    // What was paid: zero when the payout is left waiting for a tap, nothing when no cycle has ended.
    std::optional<BigInteger> ApplyInvestmentBonus(float deltaTime, const std::vector<std::string>& statSuffixes = {});
    void ApplyInvestmentBonusByCollect();

    // What that many more seconds would pay on an automated floor.
    std::optional<BigInteger> CalculateInvestmentBonus(float deltaTime);
    std::optional<BigInteger> CalculateInvestmentBonus(float deltaTime, int amount);

    // The income of that many units, at the rank that the player really has.
    BigInteger GetArbitraryStatValue(int amount);
    BigInteger GetBonusPercentFromRank() const;
    const BigInteger& perSecStatValue();

    // Not saved: after a restart the saved production time completes the cycle again.
    bool readyToCollect = false;
    BigInteger pointsToCollect;

private:
    void CalculateStatValue() override;
    void ApplyBase() override;

    void Deliver(const BigInteger& payout, float secondsPaid, const std::vector<std::string>& statSuffixes);
    void StopWaiting();

    std::optional<int> m_amountOverride;
    std::optional<BigInteger> m_perSecStatValue;
    std::int64_t m_lastFramePerSecCalculation = -1;
};

// A factor on the production clock, in hundredths. Its base is 0, so only additives count.
class InvestmentSpeedStat : public InvestmentStat
{
public:
    static constexpr int SPEED_MULTIPLIER_PRECISION = 100;

    using InvestmentStat::InvestmentStat;

    // Never below 1. Not kept for the frame: a replay of time away changes it from one stretch to the next.
    float speedMultiplier();
};
}
