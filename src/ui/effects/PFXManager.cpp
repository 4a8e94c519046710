/*
 * Turns a configured list of particle effects into a table keyed by name and plays them on widgets
 * borrowed from the object pool. Initialize has to run first: until then Play only warns and
 * returns an empty widget. Registering an effect borrows one sample of its template to read how
 * long it runs, and that duration later decides when a played widget goes back to the pool.
 */
#include "ui/effects/PFXManager.h"

#include "core/assets/AssetBundleManager.h"
#include "core/assets/ObjectPoolManager.h"
#include "core/config/ConfigManager.h"
#include "core/diagnostics/QualitySettingsHelper.h"
#include "ui/UIUtil.h"

namespace landslide
{
namespace
{
// Lets the last particles die out.
constexpr float RELEASE_DELAY = 1.5f;
}

Task PFXManager::Initialize()
{
    if (const auto config = ConfigManager::GetConfig<PFXConfig>("config", "pfx"))
    {
        m_selectCandidatePfx = config->selectCandidatePfx;
        for (const PFXItemConfig& item : config->pfxItems)
            Register(item);
    }
    else
        Log::Warning("unable to load pfx config.");
    // Set even when the config could not be loaded; Play then reports a name as unregistered, not
    // the manager as uninitialized.
    m_initialized = true;
    co_await NextFrame();
}

void PFXManager::Register(const PFXItemConfig& item)
{
    if (item.name.empty())
        return Log::Warning("pfx item name is null or empty.");
    if (item.viewTemplate.empty())
        return Log::Warning("pfx item view template name is null or empty.");
    const Template source{AssetBundleManager::Load("views/intro/Particles/" + item.viewTemplate, AssetKind::Template)};
    const Widget sample = ObjectPoolManager::instance().Get(source);
    if (!sample)
        return Log::Warning("unable to load view template {}.", item.viewTemplate);

    // If two items share a name, the later one replaces the earlier.
    if (const Particles particles = sample.As<Particles>())
        m_pfxList[item.name] = {source, particles.duration(), item.seedOnPlay};
    else
        Log::Warning("{} does not have a particle system.", item.viewTemplate);
    ObjectPoolManager::instance().Release(sample);
}

Widget PFXManager::Play(std::string_view pfxName, const Widget& pfxHolder)
{
    // Comes before the other checks, so a low-end device gets an empty widget without a warning.
    if (QualitySettingsHelper::IsLowEndDevice())
        return {};
    const PFXEntry* entry = m_pfxList.Find(pfxName);
    if (!m_initialized)
        Log::Warning("{} is not initialized yet.", GetTypeName());
    else if (!entry)
        Log::Warning("{} is not a registered pfx.", pfxName);
    else if (!pfxHolder)
        Log::Warning("pfx holder is null.");
    else
        return Launch(*entry, pfxHolder);
    return {};
}

Widget PFXManager::Launch(const PFXEntry& entry, const Widget& holder)
{
    const Widget effect = UIUtil::AttachChild(holder, ObjectPoolManager::instance().Get(entry.viewTemplate));
    // Particles draw their paths afresh when they start.
    if (entry.seedOnPlay)
        for (const Particles& particles : effect.FindAll<Particles>())
        {
            particles.Stop();
            particles.Play();
        }
    // The effect is still playing when it is returned: a duration of 2 gives a release delay of
    // 3.5, and a caller must not count on the widget after that.
    ObjectPoolManager::instance().Release(effect, entry.duration + RELEASE_DELAY);
    return effect;
}

std::string PFXManager::GetSelectCandidatePfx(std::string_view candidateName) const
{
    return m_selectCandidatePfx ? m_selectCandidatePfx->ValueOr(candidateName) : "";
}

std::string PFXManager::GetSelectedPoliticianPfxByAlignment(std::string_view alignment) const
{
    const std::string name = fmt::format("change_{}_politician", Strings::ToLower(alignment));
    // The alignment "Red" asks for "change_red_politician", which must be registered. The optional
    // map serves here as a switch only; its entries are not read.
    if (m_pfxList.contains(name))
        return m_selectCandidatePfx ? name : "";
    Log::Info("Pfx : {} do not exist in pfx.json", name);
    return "";
}
}
