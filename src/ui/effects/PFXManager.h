/*
 * Holds the JSON shape of the effect settings and the service that plays from them. Initialize
 * reads a PFXConfig and hands each item to Register, which fills the table where Play looks names
 * up.
 */
#pragma once

#include "core/lifecycle/ServiceSingleton.h"
#include "engine/json/Json.h"
#include "engine/widgets/Widgets.h"

namespace landslide
{
struct PFXItemConfig
{
    std::string name;
    std::string viewTemplate;
    bool seedOnPlay = false;
};
// Boost.Describe reflects only the members listed here, so a new field has to be added to the list
// too.
BOOST_DESCRIBE_STRUCT(PFXItemConfig, (), (name, viewTemplate, seedOnPlay))

struct PFXConfig
{
    std::vector<PFXItemConfig> pfxItems;
    // When this is absent, both name getters return an empty string.
    std::optional<StringMap<std::string>> selectCandidatePfx;
};
BOOST_DESCRIBE_STRUCT(PFXConfig, (), (pfxItems, selectCandidatePfx))
inline auto RangesOf(const PFXConfig*)
{
    return std::tuple{MostEntries(&PFXConfig::pfxItems, 100), MostEntries(&PFXConfig::selectCandidatePfx, 100)};
}

// Plays short particle effects by name, from the object pool.
class PFXManager : public ServiceSingleton<PFXManager>
{
public:
    Task Initialize();

    // At the holder's centre. Absent on a low-end device.
    Widget Play(std::string_view pfxName, const Widget& pfxHolder);
    // Both are empty when no effect is configured.
    std::string GetSelectCandidatePfx(std::string_view candidateName) const;
    std::string GetSelectedPoliticianPfxByAlignment(std::string_view alignment) const;
    void PrewarmAssets() {}

private:
    struct PFXEntry
    {
        Template viewTemplate;
        // Read from the template's particle system at registration, not from the config.
        float duration = 0;
        bool seedOnPlay = false;
    };

    void Register(const PFXItemConfig& item);
    static Widget Launch(const PFXEntry& entry, const Widget& holder);

    StringMap<PFXEntry> m_pfxList;
    std::optional<StringMap<std::string>> m_selectCandidatePfx;
    bool m_initialized = false;
};
}
