/*
 * Works out stat modifiers whose value follows a live count of investments, resources, staffers or
 * trophies. The helpers at the top read each count from its manager. CalculateModValue compares
 * the count with the last one seen and asks ValueFor for a new value only when they differ. The
 * static GetBonusBoost methods do the same sums on the spot, as plain floats, without touching a
 * modifier's stored value.
 */
#include "economy/stats/StatModifiers.h"

#include "economy/investments/InvestmentManager.h"
#include "economy/resources/ResourceManager.h"
#include "economy/stats/GameplayStatManager.h"
#include "progression/trophies/TrophyManager.h"

namespace landslide
{
namespace
{
// Pays only for complete chunks, as the integer division drops the rest: 25 units in chunks of 10
// at 0.5 a chunk give 2 chunks and 1.0. A chunk size below 1 counts as 1, which also keeps the
// division from meeting zero.
float ChunkBonus(int amount, float chunkBonus, int chunkSize)
{
    const int wholeChunks = amount / std::max(chunkSize, 1);
    return chunkBonus * static_cast<float>(wholeChunks);
}

int ResourceCount(std::string_view resourceType)
{
    return SaturatedInt(ResourceManager::instance().GetResource(resourceType));
}

int StafferCount()
{
    return SaturatedInt(GameplayStatManager::instance().GetGameplayStatValue(StatConstants::STAT_STAFFERS));
}

int TrophyCount()
{
    return TrophyManager::instance().GetCurrentTrophyCount(TrophyType::TROPHY);
}
}

void CountingModifier::CalculateModValue()
{
    // The exchange stores the new count before the comparison, so the next call compares with it.
    // An unchanged count leaves the value as it was.
    if (const int count = Count(); std::exchange(m_lastCount, count) != count)
        SetModValue(ValueFor(count));
}

BigInteger PercentPerUnitModifier::ValueFor(int count) const
{
    // Four units at 0.05 each pass 0.2 to EncodePercent.
    return GameplayStat::EncodePercent(static_cast<float>(count) * m_perUnitBonus);
}

BonusByInvestmentAmountModifier::BonusByInvestmentAmountModifier(std::string ownerId, std::string investmentName,
                                                                 float chunkBonus, int chunkSize, bool isMultiplier)
    : CountingModifier(std::move(ownerId)), m_investmentName(std::move(investmentName)), m_chunkBonus(chunkBonus),
      m_chunkSize(chunkSize), m_isMultiplier(isMultiplier)
{
}

int BonusByInvestmentAmountModifier::GetInvestmentAmountToUse(std::string_view investmentName)
{
    const InvestmentManager& investments = InvestmentManager::instance();
    // An empty name means the total over all investments, not a missing one.
    return investmentName.empty() ? investments.GetAllInvestmentsAmount()
                                  : investments.GetInvestmentAmount(investmentName);
}

float BonusByInvestmentAmountModifier::GetBonusBoost(std::string_view investmentName, float chunkBonus, int chunkSize)
{
    return ChunkBonus(GetInvestmentAmountToUse(investmentName), chunkBonus, chunkSize);
}

BigInteger BonusByInvestmentAmountModifier::ValueFor(int count) const
{
    const float bonus = ChunkBonus(count, m_chunkBonus, m_chunkSize);
    // Both branches start from the same chunk bonus; only the form differs, encoded as a percent
    // for a multiplier and a plain whole number for an additive.
    return m_isMultiplier ? GameplayStat::EncodePercent(bonus) : Truncated(bonus);
}

BonusByResourceAmountModifier::BonusByResourceAmountModifier(std::string ownerId, std::string resourceType,
                                                             float perResourceBonus)
    : PercentPerUnitModifier(std::move(ownerId), perResourceBonus), m_resourceType(std::move(resourceType))
{
}

float BonusByResourceAmountModifier::GetBonusBoost(std::string_view resourceType, float perResourceBonus)
{
    return static_cast<float>(ResourceCount(resourceType)) * perResourceBonus;
}

int BonusByResourceAmountModifier::Count() const
{
    return ResourceCount(m_resourceType);
}

float BonusByStafferAmountModifier::GetBonusBoost(float perStafferBonus)
{
    return static_cast<float>(StafferCount()) * perStafferBonus;
}

int BonusByStafferAmountModifier::Count() const
{
    return StafferCount();
}

float BonusByTrophyCountModifier::GetBonusBoost(float perTrophyBonus)
{
    return static_cast<float>(TrophyCount()) * perTrophyBonus;
}

int BonusByTrophyCountModifier::Count() const
{
    return TrophyCount();
}
}
