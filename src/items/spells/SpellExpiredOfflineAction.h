#pragma once

#include "economy/idle/OfflineActions.h"
#include "items/spells/SpellManager.h"

namespace landslide
{
// Keeps a spell in force for the stretch of the time away in which it still ran.
class SpellExpiredOfflineAction : public IOfflineAction
{
public:
    explicit SpellExpiredOfflineAction(std::string spellName) : m_spellName(std::move(spellName)) {}

    void ApplyBonus() override { SpellManager::instance().ApplySpellEffects(m_spellName); }
    // Said as at an expiry in play, so that the rows showing the spell take it down.
    void RemoveBonus() override
    {
        SpellManager::instance().RemoveSpellEffects(m_spellName);
        SpellManager::instance().spellExpiredCallbacks({m_spellName});
    }

private:
    std::string m_spellName;
};
}
