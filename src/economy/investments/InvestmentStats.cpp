/*
 * Turns a floor's owned units into prices, income and payouts. The cost stat prices single units,
 * caches them, and builds from them the running totals that the purchase code asks for. The bonus
 * stat computes the income of one cycle, and ApplyInvestmentBonus adds elapsed time to the floor's
 * record until whole cycles are due. An automated floor is then paid at once, while another waits
 * with readyToCollect set until ApplyInvestmentBonusByCollect pays it.
 */
#include "economy/investments/InvestmentStats.h"

#include "core/config/SavedRanges.h"
#include "economy/investments/InvestmentManager.h"
#include "economy/resources/ResourceManager.h"
#include "economy/stats/GameplayStatManager.h"
#include "engine/time/Time.h"

namespace landslide
{
namespace
{
InvestmentManager& Investments()
{
    return InvestmentManager::instance();
}

// The multiplier counts in parts of the default denominator: were that 100, a multiplier of 50
// would raise 200 to 300. Multiplying before dividing loses less to rounding.
void Raise(BigInteger& value, const BigInteger& multiplier)
{
    if (!multiplier.IsZero())
        value += value * multiplier / GameManager::GetDefaultGameStatDenominator();
}

// Zero until a whole cycle, and the least time worth a payout, have gone by.
float WholeCycles(float productionTime, float interval)
{
    const bool due = productionTime >= InvestmentBonusStat::MIN_TICK_THRESHOLD && productionTime >= interval;
    return due ? std::floor(productionTime / interval) : 0;
}

// A floor collected by tap keeps its time until the tap. Full, it takes nothing more, as in play, also before its
// marker is up again after a launch; and it holds no more than the longest time away paid at the fastest speed.
float FillForTap(InvestmentModel& floor, float seconds, float interval)
{
    // One long step can still bring several cycles: 8 seconds held and 30 more at an interval of
    // 10 give 38, which is 3 cycles for one tap. After that the time stands still.
    if (WholeCycles(floor.productionTime, interval) == 0)
        floor.productionTime = std::min(floor.productionTime + seconds, SavedRanges::MOST_CYCLE_SECONDS);
    return floor.productionTime;
}

bool IsFirstThisFrame(std::int64_t& lastFrame)
{
    return std::exchange(lastFrame, Time::FrameCount()) != Time::FrameCount();
}
}

int InvestmentStat::Owned() const
{
    return Investments().GetInvestmentAmount(config.name);
}

const BigInteger& InvestmentCostStat::CalculateInvestmentTierCost(int newAmountOwned)
{
    // A unit's price depends on its number and the stat's modifiers, not on how many are owned, so
    // a purchase leaves this cache valid.
    const auto cached = m_cachedTierCosts.find(newAmountOwned);
    return cached != m_cachedTierCosts.end() ? cached->second
                                             : m_cachedTierCosts[newAmountOwned] = PriceUnit(newAmountOwned);
}

BigInteger InvestmentCostStat::PriceUnit(int number)
{
    BigInteger price = baseValue;
    // Unit 1 costs the base value and each later one a further power of the multiplier: at base
    // 100 and 1.5, unit 3 costs 100 * 1.5 * 1.5 = 225. High numbers take the power from the big
    // number table instead of a float.
    if (number >= MAX_FLOATING_POINT_COEFFICIENT_CALCULATION)
        price *= Investments().GetCostCoefficient(number - 1);
    else if (number >= 2)
        price = BigInteger::Multiply(price, std::pow(Investments().investmentCostMultiplier, float(number - 1)));
    for (const ModifierPtr& multiplier : multipliers)
        Raise(price, multiplier->modValue());
    for (const ModifierPtr& additive : additives)
        price += additive->modValue();
    return price.IsNegative() ? 0 : price;
}

BigInteger InvestmentCostStat::GetPurchaseCost(int amountToPurchase)
{
    return amountToPurchase < 1 ? 0 : RunningTotal(amountToPurchase);
}

const BigInteger& InvestmentCostStat::RunningTotal(int quantity)
{
    const int owned = Owned();
    // Entry n is the price of the next n units, with 0 for none. The entries hold for one owned
    // amount, so a change starts the list anew. With 4 owned, a quantity of 3 adds up units 5, 6
    // and 7.
    if (std::exchange(m_ownedWhenPriced, owned) != owned || m_cachedPurchaseCosts.empty())
        m_cachedPurchaseCosts = {0};
    for (int more = int(m_cachedPurchaseCosts.size()); more <= quantity; ++more)
        m_cachedPurchaseCosts.push_back(m_cachedPurchaseCosts.back() + CalculateInvestmentTierCost(owned + more));
    return m_cachedPurchaseCosts[quantity];
}

// Starts from the last answer: while that still holds, this is two comparisons.
int InvestmentCostStat::GetMaxPurchasableAmount()
{
    const BigInteger points = ResourceManager::instance().GetResource(ResourceType::POINTS);
    const int room = std::max(0, Investments().maxInvestmentAmount - Owned());
    int amount = std::min(m_maxPurchasableAmount, room);
    // Relies on totals that never fall as the amount grows, which PriceUnit ensures by cutting
    // prices at 0. If the last answer was 5 and the points now cover 3, this steps down to 3 and
    // the loop below stops at once.
    while (amount > 0 && RunningTotal(amount) > points)
        --amount;
    while (amount < room && RunningTotal(amount + 1) <= points)
        ++amount;
    return m_maxPurchasableAmount = amount;
}

void InvestmentCostStat::OnInvestmentPurchased()
{
    m_cachedPurchaseCosts.clear();
    m_maxPurchasableAmount = 0;
}

// Every change to the base or the modifiers has to end here, or purchases would go on using the
// prices from before it.
void InvestmentCostStat::ForgetPrices()
{
    m_cachedTierCosts.clear();
    OnInvestmentPurchased();
}

void InvestmentCostStat::ModifyBase(const BigInteger& delta)
{
    GameplayStat::ModifyBase(delta);
    ForgetPrices();
}

void InvestmentCostStat::AddMultiplier(ModifierPtr modifier)
{
    GameplayStat::AddMultiplier(std::move(modifier));
    ForgetPrices();
}

void InvestmentCostStat::RemoveMultipliersWithId(std::string_view id)
{
    GameplayStat::RemoveMultipliersWithId(id);
    ForgetPrices();
}

void InvestmentCostStat::AddAdditive(ModifierPtr modifier)
{
    GameplayStat::AddAdditive(std::move(modifier));
    ForgetPrices();
}

void InvestmentCostStat::RemoveAdditivesWithId(std::string_view id)
{
    GameplayStat::RemoveAdditivesWithId(id);
    ForgetPrices();
}

void InvestmentBonusStat::ApplyBase()
{
    m_statValue = baseValue * m_amountOverride.value_or(Owned());
}

void InvestmentBonusStat::CalculateStatValue()
{
    const BigInteger perFollower = GameplayStatManager::instance().GetGameplayStatValue(
        StatConstants::STAT_INVESTMENT_BONUS_FROM_PRESTIGE_PERCENT);
    // The additives come last, so neither the multipliers nor the rank and prestige bonuses scale
    // them.
    ApplyBase();
    ApplyMultipliers();
    Raise(m_statValue, GetBonusPercentFromRank());
    Raise(m_statValue, perFollower * ResourceManager::instance().GetResource(ResourceType::PRESTIGE));
    ApplyAdditives();
}

// The ranks that have been reached compound.
BigInteger InvestmentBonusStat::GetBonusPercentFromRank() const
{
    double percent = 0;
    for (const InvestmentRankConfig& rank : std::span(config.ranks).first(Investments().GetCurrentRank(config)))
    {
        const double factor = rank.bonusPercent + 100;
        // percent holds the product so far, with 0 for no rank yet. Two ranks of 100 give 200,
        // then 200 * 200 / 100 = 400, and taking off 100 leaves a bonus of 300.
        percent = percent == 0 ? factor : percent * factor / 100;
    }
    constexpr double LARGEST = 9.2e18;
    return percent == 0
               ? 0
               : std::int64_t(std::clamp((percent - 100) * GetMultiplierFactorForPercent(), -LARGEST, LARGEST));
}

BigInteger InvestmentBonusStat::GetArbitraryStatValue(int amount)
{
    // The override lasts for one calculation. The first Invalidate makes statValue use it, and the
    // second keeps the result from being taken for the income of the units owned.
    m_amountOverride = amount;
    Invalidate();
    BigInteger income = statValue();
    m_amountOverride.reset();
    Invalidate();
    return income;
}

const BigInteger& InvestmentBonusStat::perSecStatValue()
{
    // Worked out at most once a frame, so a change later in the same frame shows in a later one.
    if (IsFirstThisFrame(m_lastFramePerSecCalculation))
    {
        const float cyclesPerSecond =
            Investments().GetSpeedMultiplier(config.name) / Investments().GetProductionInterval(config);
        // Scaling before truncating keeps slow floors from showing nothing: 0.25 cycles a second
        // would truncate to 0, but with a factor of 1000 it counts as 250 / 1000.
        m_perSecStatValue =
            Truncated(cyclesPerSecond * PRODUCTION_BLOAT_FACTOR) * statValue() / PRODUCTION_BLOAT_FACTOR;
    }
    return *m_perSecStatValue;
}

// Runs for every floor in every frame, so it touches no big number until a payout is due.
std::optional<BigInteger> InvestmentBonusStat::ApplyInvestmentBonus(float deltaTime,
                                                                    const std::vector<std::string>& statSuffixes)
{
    InvestmentManager& investments = Investments();
    const bool automated = InvestmentManager::IsFloorAutomated(config);
    // If automation arrives while a payout waits, the payout is dropped, but its time is still in
    // the record and is paid below.
    if (automated && readyToCollect)
        StopWaiting();
    InvestmentModel* floor = investments.GetInvestment(config.name);
    if (readyToCollect || !floor || floor->amount < 1)
        return std::nullopt;

    const float seconds = investments.GetSpeedMultiplier(config.name) * deltaTime;
    const float interval = investments.GetProductionInterval(config, floor->amount);
    const float time = automated ? floor->productionTime =
                                       std::min(floor->productionTime + seconds, SavedRanges::MOST_CYCLE_SECONDS)
                                 : FillForTap(*floor, seconds, interval);
    const float cycles = WholeCycles(time, interval);
    if (cycles == 0)
        return std::nullopt;

    BigInteger payout = Truncated(cycles) * statValue();
    if (automated)
    {
        Deliver(payout, interval * cycles, statSuffixes);
        investments.InvestmentCollected(config, payout, m_perSecStatValue, time);
        return payout;
    }
    // The payout is fixed now, while its time stays in the record until the tap. Returning 0 tells
    // this moment apart from nullopt, which means that nothing came due.
    readyToCollect = true;
    pointsToCollect = std::move(payout);
    return 0;
}

// What is left over from the whole cycles is lost: the next one starts with the tap.
void InvestmentBonusStat::ApplyInvestmentBonusByCollect()
{
    if (!readyToCollect)
        return;
    // Passing the whole stored time brings it to zero. Deliver has to come before StopWaiting,
    // which clears the pointsToCollect being paid.
    Deliver(pointsToCollect, Investments().GetInvestmentProductionTime(config.name), {});
    StopWaiting();
}

void InvestmentBonusStat::Deliver(const BigInteger& payout, float secondsPaid,
                                  const std::vector<std::string>& statSuffixes)
{
    ResourceManager::instance().ModifyResource(ResourceType::POINTS, payout, statSuffixes);
    Investments().ModifyInvestmentProductionTime(config.name, -secondsPaid);
}

void InvestmentBonusStat::StopWaiting()
{
    readyToCollect = false;
    pointsToCollect = 0;
}

std::optional<BigInteger> InvestmentBonusStat::CalculateInvestmentBonus(float deltaTime)
{
    return CalculateInvestmentBonus(deltaTime, Owned());
}

std::optional<BigInteger> InvestmentBonusStat::CalculateInvestmentBonus(float deltaTime, int amount)
{
    const InvestmentManager& investments = Investments();
    // Works on a copy of the stored time, so neither the record nor the points change.
    const float time =
        investments.GetSpeedMultiplier(config.name) * deltaTime + investments.GetInvestmentProductionTime(config.name);
    const float cycles = WholeCycles(time, investments.GetProductionInterval(config));
    if (amount <= 0 || cycles == 0)
        return std::nullopt;
    return Truncated(cycles) * statValue();
}

float InvestmentSpeedStat::speedMultiplier()
{
    // The stat counts in units of SPEED_MULTIPLIER_PRECISION: were that 100, a value of 250 would
    // give 2.5. Anything below the precision reads as 1, so this stat cannot slow a floor down.
    return float(std::max(SaturatedInt(statValue()), SPEED_MULTIPLIER_PRECISION)) / SPEED_MULTIPLIER_PRECISION;
}
}
