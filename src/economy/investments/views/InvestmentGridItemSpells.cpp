/*
 * Shows the spells at work on a floor as a row of badges. RefreshSpellEffects tears the row down
 * and builds it anew, and AddSpellIcon enters in m_spellLabels just the badges that want a
 * countdown. RefreshSpellTimers writes to those alone, so it can run between rebuilds without
 * touching the row.
 */
#include "economy/investments/views/InvestmentGridItem.h"

#include "core/assets/SpriteManager.h"
#include "core/time/TimeUtil.h"
#include "economy/investments/InvestmentManager.h"
#include "economy/investments/views/InvestmentCharactersManager.h"
#include "items/spells/SpellManager.h"
#include "ui/UIUtil.h"
#include "ui/widgets/IconAndLabelBehaviour.h"

namespace landslide
{
void InvestmentGridItem::RefreshSpellEffects()
{
    if (!investmentConfig)
        return;
    UIUtil::DestroyChildren(spellEffectsLayout);
    // The entries must go with their badges, or the timers would still be written to widgets that
    // were destroyed.
    m_spellLabels.clear();

    const SpellManager& spells = SpellManager::instance();
    const std::string_view floorKind =
        InvestmentManager::IsDefaultAlignmentInvestment(*investmentConfig) ? "default" : "specific";
    bool supervised = spells.IsSupervisorActivelyTargetingInvestment(*investmentConfig);
    for (const SpellConfig* spell : spells.GetSpellConfigsActivelyTargetingInvestment(*investmentConfig))
    {
        AddSpellIcon(*spell);
        // A spell can name a whole kind of floor instead of one investment, and that too calls for
        // the supervisor.
        supervised |= spell->investmentName == floorKind;
    }
    if (m_charactersManager)
        supervised ? m_charactersManager->SpawnSupervisor() : m_charactersManager->RemoveSupervisor();
    // New badges get their time at once, so the template's own text is not left standing.
    RefreshSpellTimers();
}

void InvestmentGridItem::AddSpellIcon(const SpellConfig& spell)
{
    const Template& source = spell.type == SpellType::EventReward ? spellEffectsTemplateEvent : spellEffectsTemplate;
    auto* badge = UIUtil::AddChildComponent<IconAndLabelBehaviour>(spellEffectsLayout, source);
    if (!badge)
        return;
    SpriteManager& sprites = SpriteManager::instance();
    // A spell that belongs to a group wears the group's icon, not its own.
    badge->SetIconSprite(spell.group.empty() ? sprites.GetSpellIcon(spell.name)
                                             : sprites.GetSpellGroupIcon(spell.group));
    // A template whose label starts empty wants no timer.
    if (!badge->labelText().empty())
        m_spellLabels[spell.name] = badge;
}

void InvestmentGridItem::RefreshSpellTimers() const
{
    for (const auto& [spellName, badge] : m_spellLabels)
        badge->SetLabelText(TimeUtil::FormatTime(SpellManager::instance().GetSpellTimeRemaining(spellName), 2));
}
}
