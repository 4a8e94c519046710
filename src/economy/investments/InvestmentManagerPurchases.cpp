/*
 * Prices and carries out purchases of units. PurchaseInvestment checks the request, takes the
 * money, records the units, tells the listeners, saves, and reports the new total to the
 * achievements. Prices and the largest affordable amount come from the floor's InvestmentCostStat,
 * whose running totals RecordPurchase drops after a purchase.
 */
#include "economy/investments/InvestmentManager.h"

#include "bignum/MathBigInteger.h"
#include "economy/investments/InvestmentStats.h"
#include "economy/resources/ResourceManager.h"
#include "economy/stats/StatConstants.h"
#include "progression/achievements/AchievementManager.h"
#include "session/SessionManager.h"
#include "session/user/UserManager.h"

namespace landslide
{
BigInteger InvestmentManager::GetCostCoefficient(int costTier) const
{
    if (costTier < 0 || !m_costCoefficients)
    {
        Log::Error("{}", costTier < 0 ? "costTier was negative" : "cost coefficient data is null.");
        return 1;
    }
    // Slots in between stay empty until asked for: with 100 entries, tier 120 grows the table to
    // 121 and fills just the last. The reference below has to be taken after this, as growing can
    // move the entries.
    if (costTier >= std::ssize(*m_costCoefficients))
        m_costCoefficients->resize(std::size_t(costTier) + 1);
    std::optional<BigInteger>& coefficient = (*m_costCoefficients)[costTier];
    if (!coefficient)
    {
        Log::Warning("cost tier {} not found, manually calculating... (this is super inefficient).", costTier);
        coefficient = MathBigInteger::Pow(investmentCostMultiplier, costTier);
    }
    return *coefficient;
}

// Never negative, so a floor already above the maximum has room for none.
int InvestmentManager::GetRoomLeft(std::string_view name) const
{
    return std::max(0, maxInvestmentAmount - GetInvestmentAmount(name));
}

BigInteger InvestmentManager::GetInvestmentPurchaseCost(std::string_view name, int amountToPurchase) const
{
    InvestmentCostStat* cost = GetCostStat(name);
    // The amount is capped before pricing: asking for 10 with room for 3 gives the price of 3.
    // CanPurchaseInvestment therefore compares the amount with the room itself.
    return cost ? cost->GetPurchaseCost(std::min(amountToPurchase, GetRoomLeft(name))) : 0;
}

int InvestmentManager::GetMaxPurchasableInvestmentAmount(std::string_view name) const
{
    InvestmentCostStat* cost = GetCostStat(name);
    return cost ? cost->GetMaxPurchasableAmount() : 0;
}

bool InvestmentManager::CanPurchaseInvestment(std::string_view name, int amount) const
{
    return GetInvestments() && GetInvestmentConfig(name) && amount >= 1 && amount <= GetRoomLeft(name) &&
           ResourceManager::instance().HasResourceAmount(ResourceType::POINTS, GetInvestmentPurchaseCost(name, amount));
}

bool InvestmentManager::CanBuyInvestment(const InvestmentItemConfig& investment) const
{
    return ResourceManager::instance().HasResourceAmount(ResourceType::POINTS, investment.cost);
}

bool InvestmentManager::PurchaseInvestment(std::string_view name, int amount)
{
    if (!IsValidPurchase(name, amount) || !CanPurchaseInvestment(name, amount))
        return false;
    // Has to come before RecordPurchase: the price depends on the units already owned and would
    // afterwards be that of the next ones.
    ResourceManager::instance().ModifyResource(ResourceType::POINTS, -GetInvestmentPurchaseCost(name, amount));
    RecordPurchase(name, amount);
    // Listeners run once the money and the amount are settled, so they can read both.
    investmentPurchasedCallbacks(*GetInvestmentConfig(name), amount);
    SessionManager::instance().SaveUser();
    AchievementManager::instance().NotifyInvestmentPurchased(GetAllInvestmentsAmount());
    return true;
}

// Being short of money is no error; these are.
bool InvestmentManager::IsValidPurchase(std::string_view name, int amount) const
{
    // An amount below 1 passes here without a log and is turned down by CanPurchaseInvestment.
    if (!GetInvestments())
        Log::Error("user model is null.");
    else if (!GetInvestmentConfig(name))
        Log::Error("investment config for {} is null.", name);
    else if (amount > GetRoomLeft(name))
        Log::Error("Buying {} {} will break the max of {}.", amount, name, maxInvestmentAmount);
    else
        return true;
    return false;
}

void InvestmentManager::RecordPurchase(std::string_view name, int amount)
{
    ModifyInvestmentAmount(name, amount);
    // These saved counts add up purchases; SetInvestmentAmount and ModifyInvestmentAmount leave
    // them alone.
    UserManager::instance().ModifySavedStat(STAT_COUNT_ALL, amount);
    UserManager::instance().ModifySavedStat(fmt::format("{}{}", StatConstants::PRE_INVESTMENT_COUNT, name), amount);
    if (InvestmentCostStat* cost = GetCostStat(name))
        cost->OnInvestmentPurchased();
}
}
