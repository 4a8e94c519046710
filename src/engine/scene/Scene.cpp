/*
 * Owns the objects through m_objects and runs their components' callbacks frame by frame. Update
 * and LateUpdate first start new components, then call those that are running. Destruction takes
 * two steps: DestroyImmediate moves things from their owners into m_destroyed, and FreeDestroyed
 * later releases the memory. Callbacks may create or destroy anything meanwhile, so the loops use
 * indices, copies or Refs. The static functions reach the scene through one global pointer.
 */
#include "engine/scene/Scene.h"

#include "engine/quick/ViewBuilder.h"
#include "engine/quick/Visual.h"

namespace landslide
{
namespace
{
Scene* current = nullptr;

template<class Field>
SceneObject* FindActive(std::string_view wanted, Field field)
{
    const std::vector<SceneObject*> objects = Scene::Objects();
    const auto match = std::ranges::find(objects, wanted, field);
    return match == objects.end() ? nullptr : *match;
}
}

Scene::Scene()
{
    current = this;
}

Scene::~Scene()
{
    // Each root takes itself out of m_roots, which ends the loop; roots created by an OnDestroy
    // are caught too.
    while (!m_roots.empty())
        m_roots.back()->DestroyImmediate();
    // The pointer is cleared last, because destruction reaches this scene through Current.
    FreeDestroyed();
    current = nullptr;
}

Scene& Scene::Current()
{
    if (!current)
        throw std::logic_error("There is no scene: the engine is not running.");
    return *current;
}

SceneObject& Scene::Create(std::string name, SceneObject* parent)
{
    return Current().Adopt(std::move(name), nullptr, parent);
}

SceneObject* Scene::Instantiate(const Template& source, SceneObject* parent)
{
    return ViewBuilder(source).Build(parent);
}

std::vector<SceneObject*> Scene::Roots()
{
    return Current().m_roots;
}

std::vector<SceneObject*> Scene::Objects(Search search)
{
    std::vector<SceneObject*> objects;
    // CollectSubtree adds the object it is called on without testing it, so a root's own switch is
    // tested here.
    for (SceneObject* root : Current().m_roots)
        if (root->IsActiveSelf() || search == Search::IncludeInactive)
            root->CollectSubtree(search, objects);
    return objects;
}

SceneObject* Scene::FindByName(std::string_view name)
{
    return FindActive(name, &SceneObject::name);
}

SceneObject* Scene::FindByTag(std::string_view tag)
{
    return FindActive(tag, &SceneObject::tag);
}

void Scene::Reload()
{
    // Only noted here, so that the caller's objects outlive the call; EndFrame does the work.
    Current().m_reloadWanted = true;
}

void Scene::Load(std::function<void()> build)
{
    m_build = std::move(build);
    // Roots returns a copy, which stays usable while m_roots shrinks. A root that another's
    // OnDestroy has already destroyed is still allocated, and destroying it again does nothing.
    for (SceneObject* root : Roots())
        if (!root->m_kept)
            root->DestroyImmediate();
    Guarded(m_build);
    m_loaded();
}

// The lists are walked by index, because a callback may add to them.
void Scene::Update()
{
    StartNewComponents();
    // A component added during the walk is reached but skipped, since it has not started;
    // LateUpdate starts it.
    for (std::size_t i = 0; i < m_updating.size(); ++i)
        if (Component* component = m_updating[i].get(); component && component->m_running && component->m_started)
            Guarded([component] { component->Update(); });
    // The base Update clears m_updates, so a class without an override is called once and then
    // dropped. Erasing waits until after the walk, to keep the indices right.
    std::erase_if(m_updating, [](const auto& component) { return !component || !component->m_updates; });
}

void Scene::LateUpdate()
{
    StartNewComponents();
    for (std::size_t i = 0; i < m_lateUpdating.size(); ++i)
        if (Component* component = m_lateUpdating[i].get(); component && component->m_running && component->m_started)
            Guarded([component] { component->LateUpdate(); });
    std::erase_if(m_lateUpdating, [](const auto& component) { return !component || !component->m_lateUpdates; });
    // Components activated by a LateUpdate start now and need not wait for the next Update.
    StartNewComponents();
}

void Scene::EndFrame()
{
    DestroyDoomed();
    // The flag is cleared first, so a Reload asked for while building counts for the next frame.
    // Before the first Load there is nothing to build.
    if (std::exchange(m_reloadWanted, false) && m_build)
        Load(m_build);
    FreeDestroyed();
}

void Scene::NotifyPause(bool paused)
{
    // The list is a snapshot of Refs, tested again at each step because an earlier callback may
    // have destroyed a later component.
    for (const Ref<Component>& component : RunningComponents())
        if (component)
            Guarded([&] { component->OnApplicationPause(paused); });
}

void Scene::NotifyQuit()
{
    for (const Ref<Component>& component : RunningComponents())
        if (component)
            Guarded([&] { component->OnApplicationQuit(); });
}

SceneObject& Scene::Adopt(std::string name, std::unique_ptr<Visual> visual, SceneObject* parent)
{
    auto* object = new SceneObject(std::move(name), std::move(visual));
    m_objects.emplace(object, object);
    object->Link(parent);
    // Set directly, without RefreshActive: a new object has no components to tell yet.
    object->m_activeInHierarchy = object->m_active && (!parent || parent->m_activeInHierarchy);
    return *object;
}

void Scene::StartNewComponents()
{
    // A Start may activate further components, which land in the emptied list and get their turn
    // in the next round. One that is no longer running is dropped with m_started still false, so
    // RefreshRunning enters it again when it next runs.
    while (!m_starting.empty())
        for (const Ref<Component>& component : std::exchange(m_starting, {}))
            if (component && component->m_running && !std::exchange(component->m_started, true))
                Guarded([&] { component->Start(); });
}

void Scene::DestroyDoomed()
{
    // An OnDestroy may doom more, so this repeats until both lists stay empty.
    while (!m_doomedObjects.empty() || !m_doomedComponents.empty())
    {
        for (const Ref<Component>& component : std::exchange(m_doomedComponents, {}))
            if (component)
                component->DestroyImmediate();
        for (const Ref<SceneObject>& object : std::exchange(m_doomedObjects, {}))
            if (object)
                object->DestroyImmediate();
    }
}

// Tasks first, since their locals may refer to their owners; then children before parents, as they were destroyed.
void Scene::FreeDestroyed()
{
    Tasks::FreeEnded();
    // The order in which a vector destroys its elements is not specified, hence the explicit reset
    // from front to back.
    for (auto& destroyed : std::exchange(m_destroyed, {}))
        destroyed.reset();
}

std::vector<Ref<Component>> Scene::RunningComponents() const
{
    std::vector<Ref<Component>> running;
    for (const SceneObject* object : Objects())
        for (Component* component : object->components())
            if (component->m_running)
                running.emplace_back(component);
    return running;
}
}
