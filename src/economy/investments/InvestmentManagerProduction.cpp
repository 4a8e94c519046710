/*
 * Works out a floor's rank, production interval, speed and automation from its configuration, the
 * amount owned and the modifiers added at run time. Ranks and intervals are not cached but follow
 * the owned amount on each call, so a purchase shows at once in the income and pace that the stats
 * derive from them. RankOf is the way into the rank table by number and keeps those lookups within
 * its bounds. The stat accessors can return null, and callers have to allow for it.
 */
#include "economy/investments/InvestmentManager.h"

#include "core/localization/LocalizationManager.h"
#include "core/text/StringUtil.h"
#include "economy/investments/InvestmentStats.h"
#include "economy/stats/GameplayStatManager.h"
#include "economy/stats/StatConstants.h"
#include "progression/upgrades/UpgradeManager.h"

// Ranks, production intervals and automation.
namespace landslide
{
namespace
{
// GetProductionInterval falls back to this for zero or less, so that the stats can divide by the
// interval.
constexpr float MIN_INTERVAL = 0.01f;

float AddPercent(float value, float percent)
{
    // percent is a signed change: 10 seconds with -50 becomes 5, and with 20 becomes 12.
    return value + value * (percent / 100);
}

// Asked for every floor in every frame: the stat's name is put together in a buffer kept for it, not allocated anew.
template<class Stat>
Stat* FloorStat(std::string_view prefix, std::string_view floor)
{
    thread_local std::string name;
    name.assign(prefix).append(floor);
    return GameplayStatManager::instance().GetGameplayStat<Stat>(name);
}

// A rank beyond the last reads as the last.
const InvestmentRankConfig& RankOf(const InvestmentItemConfig& investment, int rank)
{
    static const InvestmentRankConfig NO_RANK;
    // With an empty table the cap leaves 0 or less, so ranks[rank - 1] is read only for ranks from
    // 1 to the table's size. Everything lower gives NO_RANK, which is static because a reference
    // to it is returned.
    rank = std::min(rank, InvestmentManager::GetMaxRank(investment));
    return rank > 0 ? investment.ranks[rank - 1] : NO_RANK;
}

std::string DescribeRank(const std::string& keyPrefix, const InvestmentRankConfig& rank, Replacements replacements)
{
    // A rank with an income bonus is described by that alone, even if it also changes the time.
    // Otherwise the time percent is turned into a speed factor: -50 gives 100 / 50, which is 2.
    const bool raisesIncome = rank.bonusPercent > 0;
    if (raisesIncome)
        replacements.emplace_back("bonusPercent", StringUtil::FormatDecimal(rank.bonusPercent));
    else
        replacements.emplace_back("speed", StringUtil::FormatDecimal(100 / (rank.timePercent + 100)));
    return Localize(keyPrefix + (raisesIncome ? "bonus_percent" : "speed"), replacements);
}
}

int InvestmentManager::GetCurrentRank(const InvestmentItemConfig& investment) const
{
    const int owned = GetInvestmentAmount(investment.name);
    // The index of the first rank still out of reach equals the number reached. With ranks at 10,
    // 25 and 50 and 30 owned, that is the one at 50, index 2, so the rank is 2. If none is out of
    // reach, the end of the list gives the top rank. This relies on rising required amounts.
    const auto next =
        std::ranges::find_if(investment.ranks, [owned](const auto& rank) { return rank.requiredAmount > owned; });
    return static_cast<int>(next - investment.ranks.begin());
}

int InvestmentManager::GetCurrentRank(std::string_view name) const
{
    const InvestmentItemConfig* investment = GetInvestmentConfig(name);
    return investment ? GetCurrentRank(*investment) : 0;
}

int InvestmentManager::GetMaxRank(const InvestmentItemConfig& investment)
{
    return static_cast<int>(investment.ranks.size());
}

int InvestmentManager::GetMaxRank(std::string_view name) const
{
    const InvestmentItemConfig* investment = GetInvestmentConfig(name);
    return investment ? GetMaxRank(*investment) : 0;
}

int InvestmentManager::GetRequiredAmountForRank(const InvestmentItemConfig& investment, int rank)
{
    return RankOf(investment, rank).requiredAmount;
}

float InvestmentManager::GetBonusPercentForRank(const InvestmentItemConfig& investment, int rank)
{
    return RankOf(investment, rank).bonusPercent;
}

float InvestmentManager::GetTimePercentForRank(const InvestmentItemConfig& investment, int rank)
{
    return RankOf(investment, rank).timePercent;
}

int InvestmentManager::GetNecessaryPurchasableInvestmentAmountToRankUp(std::string_view name) const
{
    const InvestmentItemConfig* investment = GetInvestmentConfig(name);
    if (!investment)
    {
        Log::Warning("Config is null for {}", name);
        return 0;
    }
    const int next = GetCurrentRank(*investment) + 1;
    // At the top rank the answer is 0. With 30 owned and the next rank at 50 it is 20.
    return next > GetMaxRank(*investment) ? 0 : GetRequiredAmountForRank(*investment, next) - GetInvestmentAmount(name);
}

std::string InvestmentManager::GetLocalizedRankDescription(const InvestmentItemConfig& investment, int rank)
{
    return DescribeRank("investment_rank_", RankOf(investment, rank), {});
}

std::string InvestmentManager::GetLocalizedNextRankDescription(const InvestmentItemConfig& investment) const
{
    const int next = GetCurrentRank(investment) + 1;
    // Tested before RankOf, which would cap the number and describe the last rank again.
    if (next > GetMaxRank(investment))
        return Localize("investment_next_rank_maxed");
    const InvestmentRankConfig& rank = RankOf(investment, next);
    return DescribeRank("investment_next_rank_", rank,
                        {{"requiredAmount", StringUtil::AddCommasAtThousands(rank.requiredAmount)}});
}

float InvestmentManager::GetProductionInterval(const InvestmentItemConfig& investment) const
{
    return GetProductionInterval(investment, GetInvestmentAmount(investment.name));
}

// Every rank reached compounds, then every modifier does.
float InvestmentManager::GetProductionInterval(const InvestmentItemConfig& investment, int amount) const
{
    // 10 seconds with two ranks of -50 reached gives 5 and then 2.5, not 0. Ranks are tested
    // against the amount passed in, so this also answers for amounts that are not owned.
    float interval = investment.time;
    for (const InvestmentRankConfig& rank : investment.ranks)
        if (rank.requiredAmount <= amount)
            interval = AddPercent(interval, rank.timePercent);
    if (const auto* modifiers = m_investmentTimeModifiers.Find(investment.name))
        for (const InvestmentTimeModifier& modifier : *modifiers)
            interval = AddPercent(interval, modifier.timePercent);
    return interval > 0 ? interval : MIN_INTERVAL;
}

int InvestmentManager::GetMaxProductionInterval() const
{
    int longest = 0;
    // Floors without units do not count, so the result is 0 when nothing is owned.
    for (const auto& [name, investment] : investmentConfigsByName)
        if (GetInvestmentAmount(name) > 0)
            longest = std::max(longest, Saturate(GetProductionInterval(*investment)));
    return longest;
}

float InvestmentManager::GetSpeedMultiplier(std::string_view name) const
{
    auto* speed = FloorStat<InvestmentSpeedStat>(StatConstants::PRE_INVESTMENT_SPEED, name);
    // Without the stat the floor runs at normal speed.
    return speed ? speed->speedMultiplier() : 1;
}

InvestmentBonusStat* InvestmentManager::GetBonusStat(std::string_view name)
{
    return FloorStat<InvestmentBonusStat>(StatConstants::PRE_INVESTMENT_BONUS, name);
}

InvestmentCostStat* InvestmentManager::GetCostStat(std::string_view name)
{
    return FloorStat<InvestmentCostStat>(StatConstants::PRE_INVESTMENT_COST, name);
}

void InvestmentManager::AddInvestmentTimeModifier(std::string_view name, std::string_view id, float timePercent)
{
    // Only names indexed at load have a list. Adding the same id twice makes both entries count,
    // and RemoveInvestmentTimeModifier takes out every entry with that id.
    if (auto* modifiers = m_investmentTimeModifiers.Find(name))
        modifiers->push_back({std::string(id), timePercent});
    else
        Log::Error("Unable to modify investment speed, {} is not a valid investment.", name);
}

void InvestmentManager::RemoveInvestmentTimeModifier(std::string_view name, std::string_view id)
{
    if (auto* modifiers = m_investmentTimeModifiers.Find(name))
        std::erase_if(*modifiers, [id](const InvestmentTimeModifier& modifier) { return modifier.id == id; });
}

bool InvestmentManager::IsFloorAutomated(std::string_view name) const
{
    const InvestmentItemConfig* investment = GetInvestmentConfig(name);
    return investment && IsFloorAutomated(*investment);
}

bool InvestmentManager::IsFloorAutomated(const InvestmentItemConfig& investment)
{
    const auto isBought = [](const std::string& upgrade)
    { return UpgradeManager::instance().HasCompletedUpgrade(upgrade); };
    // A floor with no upgrades listed is automated from the start; otherwise one completed upgrade
    // from the list is enough.
    return investment.upgradeNameToAutocollect.empty() ||
           std::ranges::any_of(investment.upgradeNameToAutocollect, isBought);
}

bool InvestmentManager::IsFloorAutomationSystemActive() const
{
    if (!config || config->investments.empty())
        return false;
    // The first configured floor stands for the whole building: the system counts as active if
    // that floor's list begins with a named upgrade.
    const std::vector<std::string>& upgrades = config->investments.front().upgradeNameToAutocollect;
    return !upgrades.empty() && !upgrades.front().empty();
}

void InvestmentManager::InvestmentCollected(const InvestmentItemConfig& investment, const BigInteger& pointsGained,
                                            const std::optional<BigInteger>& perSecValue, float prodTime) const
{
    OnInvestmentCollected(investment, pointsGained, perSecValue, prodTime);
}
}
