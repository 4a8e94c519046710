/*
 * Implements the two default spells. The first hangs a timer component on the spell manager that
 * turns elapsed time into taps on the candidate's screen, and takes it away when the effect is
 * removed. The second counts all owned investments and turns the count into a percentage, which
 * serves both the modifier and the description.
 */
#include "items/spells/SpellEffects.h"

#include "core/localization/LocalizationManager.h"
#include "core/text/StringUtil.h"
#include "economy/investments/InvestmentManager.h"
#include "engine/time/Time.h"
#include "items/spells/SpellManager.h"
#include "politics/candidate/CandidateManager.h"
#include "politics/candidate/views/CandidateDialog.h"

namespace landslide
{
namespace
{
// Anything shorter would vanish when it is taken off the timer.
constexpr float SHORTEST_CLICK_INTERVAL = 1e-4f;

// A quarter percent for each investment, with slowly diminishing returns.
float BoostFor(int investmentsOwned)
{
    // 4 investments give 1 percent, and 100 give about 21.3 instead of 25.
    return std::pow(0.25f * static_cast<float>(investmentsOwned), 0.95f);
}
}

void AutoClick::Populate(float inInterval)
{
    interval = inInterval;
    m_intervalTimer = 0;
}

void AutoClick::Update()
{
    if (interval < SHORTEST_CLICK_INTERVAL)
        return;
    // A long frame makes up for its missed taps, and the remainder carries over. At an interval of
    // 0.1, a frame of 0.25 seconds gives two taps and leaves 0.05.
    for (m_intervalTimer += Time::DeltaTime(); m_intervalTimer >= interval; m_intervalTimer -= interval)
        Click();
}

void AutoClick::Click()
{
    if (!GameManager::IsReady() || CandidateManager::instance().candidateState != CandidateState::Active)
        return;
    // Without an open candidate screen the tap does nothing.
    if (CandidateDialog::instance)
        CandidateDialog::instance->SimulateCollectClick();
}

// The timer stands on the spell manager, because after a restart the candidate's screen is made later than the spell.
void SpellDefault1Effect::OnApply()
{
    const int perSecond = GetOptionPerSecond();
    m_autoClick = &SpellManager::instance().object().AddComponent<AutoClick>();
    // 10 taps a second become an interval of 0.1. Zero or fewer become 0, which Update takes as no
    // taps and which avoids dividing by zero.
    m_autoClick->Populate(perSecond > 0 ? 1.0f / static_cast<float>(perSecond) : 0);
}

void SpellDefault1Effect::OnRemove()
{
    if (m_autoClick)
        m_autoClick->Kill();
}

std::string SpellDefault1Effect::GetLocalizedDescription() const
{
    return Localize("effect_desc_spell_default_1", {{"clicksPerSecond", std::to_string(GetOptionPerSecond())}});
}

float SpellDefault2Modifier::GetInvestmentBonusBoost()
{
    return BoostFor(InvestmentManager::instance().GetAllInvestmentsAmount());
}

int SpellDefault2Modifier::Count() const
{
    return InvestmentManager::instance().GetAllInvestmentsAmount();
}

BigInteger SpellDefault2Modifier::ValueFor(int count) const
{
    // The percentage goes into the stat's own encoding, while the description uses the plain
    // number.
    return GameplayStat::EncodePercent(BoostFor(count));
}

std::vector<std::string> SpellDefault2Effect::Stats() const
{
    return InvestmentManager::instance().GetAllBonusStatNames();
}

std::string SpellDefault2Effect::GetLocalizedDescription() const
{
    return Localize("effect_desc_spell_default_2",
                    {{"bonus", StringUtil::FormatDecimal(SpellDefault2Modifier::GetInvestmentBonusBoost())},
                     {"duration", std::to_string(SpellManager::instance().GetSpellDuration("default_2"))}});
}
}
