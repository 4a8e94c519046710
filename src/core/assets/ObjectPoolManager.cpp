/*
 * Lends out views and takes them back, so that frequent ones need not be built anew. Get goes
 * through Take, which first looks for a free view under the key and otherwise instantiates one
 * beneath the pool's own object. Wake then calls the poolable hooks, and Release parks the view,
 * at once or after a delay. A view stays listed in objectPool while it is lent, and its active
 * state alone tells whether it is free.
 */
#include "core/assets/ObjectPoolManager.h"

#include "core/assets/ArchetypeManager.h"
#include "core/assets/AssetBundleManager.h"
#include "engine/Engine.h"

namespace landslide
{
namespace
{
void Notify(const Widget& pooled, void (IObjectPoolable::*hook)())
{
    if (pooled)
        for (IObjectPoolable* component : pooled->GetComponentsInChildren<IObjectPoolable>(Search::IncludeInactive))
            (component->*hook)();
}
}

void ObjectPoolManager::Awake()
{
    object().KeepAcrossScenes();
    // Each scene load parks the views still in use as well as the free ones.
    Scene::Loaded().Add(this, &ObjectPoolManager::DeactivateAllObjects);
}

Widget ObjectPoolManager::Get(std::string_view assetPath, const std::function<bool(const Widget&)>& preferred)
{
    // The lookup runs only if no free view exists, and a missing template is not logged.
    return Take(assetPath, [&] { return ArchetypeManager::instance().GetArchetype(assetPath, true); }, preferred);
}

Widget ObjectPoolManager::Get(const Template& source)
{
    // The key is the template's name, so a view first made by path is shared with this overload
    // when the two strings are equal.
    return Take(source.name, [&] { return source; });
}

Widget ObjectPoolManager::Get(const Template& source, Vector2 position, float rotation)
{
    const Widget pooled = Get(source);
    pooled.SetStagePosition(position);
    pooled.SetRotation(rotation);
    return pooled;
}

Widget ObjectPoolManager::Take(std::string_view key, const std::function<Template()>& source,
                               const std::function<bool(const Widget&)>& preferred)
{
    Widget pooled = Reuse(key, preferred);
    if (!pooled)
    {
        const Template original = source();
        pooled = original ? Scene::Instantiate(original, &object()) : nullptr;
        if (pooled)
            objectPool[key].push_back(pooled);
    }
    // Counted for new and reused views alike, since Release compares this number to tell one loan
    // from the next.
    if (pooled)
        ++m_handOuts[pooled.object()];
    StartTask(Wake(pooled));
    return pooled;
}

// In use means shown: a view that is switched off anywhere above it is free, whoever holds it.
Widget ObjectPoolManager::Reuse(std::string_view key, const std::function<bool(const Widget&)>& preferred)
{
    std::vector<Widget>* views = objectPool.Find(key);
    if (!views)
        return {};
    // Views destroyed elsewhere, for instance along with their parent, are dropped here before the
    // search.
    std::erase_if(*views, [](const Widget& pooled) { return !pooled; });
    const auto isFree = [](const Widget& pooled) { return !pooled.IsActiveInHierarchy(); };
    auto free = preferred ? std::ranges::find_if(*views, [&](const Widget& pooled)
                                                 { return isFree(pooled) && preferred(pooled); })
                          : views->end();
    // A preference is only a wish: if no free view meets it, the first free one is taken.
    if (free == views->end())
        free = std::ranges::find_if(*views, isFree);
    if (free == views->end())
        return {};
    // A copy: waking the view may add to the pool and move what `free` points at.
    const Widget pooled = *free; // NOLINT(performance-unnecessary-copy-initialization)
    ++cacheHits;
    pooled.SetActive(true);
    if (pooled.As<Particles>())
        for (const Particles& particles : pooled.FindAll<Particles>())
            particles.Play();
    return pooled;
}

Task ObjectPoolManager::Wake(Widget pooled)
{
    Notify(pooled, &IObjectPoolable::PoolAwake);
    co_await NextFrame();
    // The view may be gone after the frame's wait; Notify checks it again.
    Notify(pooled, &IObjectPoolable::PoolStart);
}

void ObjectPoolManager::Release(const Widget& pooled, float time)
{
    if (!pooled)
        Log::Error("ObjectPool: sceneObject is already null.");
    else if (time > 0)
        // A view taken from a hidden holder in the meantime is its new holder's to give back.
        Invoke(time,
               [this, pooled, handOut = m_handOuts[pooled.object()]]
               {
                   // A view lent as number 1 and released with a delay may be lent again as number
                   // 2 before the time is up. The numbers then differ and the view is left alone.
                   if (pooled && m_handOuts[pooled.object()] == handOut)
                       Park(pooled);
               });
    else
        Park(pooled);
}

void ObjectPoolManager::Park(const Widget& pooled)
{
    if (!pooled)
        return;
    pooled.SetActive(false);
    // Back under the pool's object, which is kept across scenes, the view outlives the scene that
    // used it.
    pooled->SetParent(&object());
}

void ObjectPoolManager::DeactivateAllObjects()
{
    for (const auto& [key, views] : objectPool)
        for (const Widget& pooled : views)
            Park(pooled);
}

void ObjectPoolManager::CameraPreLoad(const Widget& subject)
{
    // Draws a whole frame at once, with the view in it as it stands; an absent view costs nothing.
    if (subject)
        Engine::Render();
}

Widget ObjectPoolManager::CameraPreLoad(std::string_view path)
{
    // Made outside the pool: it is not listed in objectPool, so Get will not hand it out.
    const Widget made = AssetBundleManager::Instantiate(path);
    CameraPreLoad(made);
    return made;
}
}
