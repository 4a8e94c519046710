/*
 * Works out the value of a stat from its base, multipliers and additives, and keeps it for the
 * frame. Reading statValue runs ApplyBase, ApplyMultipliers and ApplyAdditives in turn on
 * m_statValue; the operations that change the stat mark that value stale. Modifiers follow the
 * same once-a-frame rule, so one that is shared by several stats does its work once. A revision
 * count in each modifier lets the stat reuse its last product across frames.
 */
#include "economy/stats/GameplayStat.h"

#include "core/lifecycle/GameManager.h"
#include "engine/time/Time.h"

namespace landslide
{
namespace
{
// True the first time that it is asked in a frame.
bool EntersFrame(std::int64_t& lastFrame)
{
    // The counters start at -1, so the first call passes; setting one back to -1 makes the next
    // call pass again.
    return std::exchange(lastFrame, Time::FrameCount()) != Time::FrameCount();
}

void RemoveWithId(std::vector<ModifierPtr>& modifiers, std::string_view id)
{
    std::erase_if(modifiers, [id](const ModifierPtr& modifier) { return modifier->id == id; });
}
}

// Modifiers without an owner share DEFAULT_ID, so removing by that id takes all of them off a
// stat.
GameplayStatModifier::GameplayStatModifier(std::string ownerId, BigInteger value)
    : id(ownerId.empty() ? DEFAULT_ID : std::move(ownerId)), m_modValue(std::move(value))
{
}

const BigInteger& GameplayStatModifier::modValue()
{
    if (EntersFrame(m_lastFrameCalculation))
        CalculateModValue();
    return m_modValue;
}

void GameplayStatModifier::SetModValue(BigInteger value)
{
    // The stats that hold this modifier are not told: one already worked out in this frame shows
    // the change in the next, or once it is invalidated.
    m_modValue = std::move(value);
    ++m_revision;
}

void GameplayStatModifier::Update()
{
    if (EntersFrame(m_lastFrameUpdate))
        DoUpdate();
}

void GameplayStatModifier::LateUpdate()
{
    if (EntersFrame(m_lastFrameLateUpdate))
        DoLateUpdate();
}

GameplayStat::GameplayStat(std::string name, BigInteger base) : statName(std::move(name)), baseValue(std::move(base)) {}

BigInteger GameplayStat::EncodePercent(float percent)
{
    // For example, 2.5 percent gives 2.5 * 4369 = 10922.5, stored as 10922.
    return Truncated(percent * static_cast<float>(GetMultiplierFactorForPercent()));
}

const BigInteger& GameplayStat::statValue()
{
    if (EntersFrame(m_lastFrameCalculation))
        CalculateStatValue();
    return m_statValue;
}

BigInteger GameplayStat::ValueFromBase(BigInteger value) const
{
    const BigInteger& denominator = GameManager::GetDefaultGameStatDenominator();
    // Each step divides as integers, so order and rounding count. With a denominator of 100, a
    // base of 10 and two multipliers of 50, it goes 10, 15, 22.
    if (!value.IsZero())
        for (const ModifierPtr& multiplier : multipliers)
            value += value * multiplier->modValue() / denominator;
    for (const ModifierPtr& additive : additives)
        value += additive->modValue();
    return value;
}

void GameplayStat::ModifyBase(const BigInteger& delta)
{
    baseValue += delta;
    Invalidate();
}

void GameplayStat::ResetBase()
{
    baseValue = 0;
    Invalidate();
}

void GameplayStat::AddMultiplier(ModifierPtr modifier)
{
    multipliers.push_back(std::move(modifier));
    // The sum of revisions alone would miss a swap of two modifiers with equal revisions, so the
    // kept product is dropped.
    m_lastProduct = {};
    Invalidate();
}

void GameplayStat::RemoveMultipliersWithId(std::string_view id)
{
    RemoveWithId(multipliers, id);
    m_lastProduct = {};
    Invalidate();
}

void GameplayStat::AddAdditive(ModifierPtr modifier)
{
    additives.push_back(std::move(modifier));
    Invalidate();
}

void GameplayStat::RemoveAdditivesWithId(std::string_view id)
{
    RemoveWithId(additives, id);
    Invalidate();
}

void GameplayStat::Update()
{
    // Readiness is asked first, so that a frame is not marked as done while the game is not ready.
    if (GameManager::IsReady() && EntersFrame(m_lastFrameUpdate))
        DoUpdate();
}

void GameplayStat::LateUpdate()
{
    if (GameManager::IsReady() && EntersFrame(m_lastFrameLateUpdate))
        DoLateUpdate();
}

void GameplayStat::DoUpdate()
{
    for (const auto* modifiers : {&multipliers, &additives})
        std::ranges::for_each(*modifiers, &GameplayStatModifier::Update);
}

void GameplayStat::DoLateUpdate()
{
    for (const auto* modifiers : {&multipliers, &additives})
        std::ranges::for_each(*modifiers, &GameplayStatModifier::LateUpdate);
}

void GameplayStat::CalculateStatValue()
{
    ApplyBase();
    ApplyMultipliers();
    ApplyAdditives();
}

void GameplayStat::ApplyMultipliers()
{
    // Zero stays zero under any multiplier; the additives still apply afterwards.
    if (m_statValue.IsZero() || multipliers.empty())
        return;
    std::int64_t revisions = 0;
    for (const ModifierPtr& multiplier : multipliers)
    {
        // Called for its effect: it may recalculate the modifier and raise the revision that is
        // read next.
        multiplier->modValue();
        revisions += multiplier->revision();
    }
    if (revisions != m_lastProduct.revisions || m_statValue != m_lastProduct.input)
    {
        m_lastProduct = {m_statValue, revisions, m_statValue};
        const BigInteger& denominator = GameManager::GetDefaultGameStatDenominator();
        for (const ModifierPtr& multiplier : multipliers)
            m_lastProduct.output += m_lastProduct.output * multiplier->modValue() / denominator;
    }
    m_statValue = m_lastProduct.output;
}

void GameplayStat::ApplyAdditives()
{
    for (const ModifierPtr& additive : additives)
        m_statValue += additive->modValue();
}

BigInteger Truncated(float value)
{
    // The largest float below 2^63; 2^63 itself would overflow the cast.
    constexpr float LIMIT = 0x1.fffffep62f;
    return std::isnan(value) ? 0 : static_cast<std::int64_t>(std::clamp(value, -LIMIT, LIMIT));
}

int SaturatedInt(const BigInteger& value)
{
    // Anything longer is out of range, save perhaps the lowest int, which the line below returns
    // correctly too.
    if (value.BitLength() < 32)
        return BigInteger::ToInt32(value);
    return value.IsNegative() ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
}
}
