#pragma once

#include "core/lifecycle/FeatureManager.h"

namespace landslide
{
// Hands out view templates by name: those that ship with the game first, then downloaded ones.
class ArchetypeManager : public FeatureManager<ArchetypeManager>
{
public:
    Task Initialize();

    Template GetArchetype(std::string_view name, bool suppressDebugLog = false) const;
    Template GetInvestmentSprite(std::string_view investmentName) const;

private:
    float m_yieldPeriod = 0.03f;
    StringMap<Template> m_archetypeLookUp;
};
}
