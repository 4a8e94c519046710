/*
 * Keeps the object tree and the activity that follows from it. An object stands in one sibling
 * list, its parent's children or the scene's roots; these hold plain pointers, while the scene
 * owns the objects. m_active is the object's own switch, and m_activeInHierarchy also takes its
 * ancestors into account. Changes of switch or parent end in RefreshActive, which corrects the
 * branch and then tells the components.
 */
#include "engine/scene/SceneObject.h"

#include "engine/base/Strings.h"
#include "engine/quick/Visual.h"
#include "engine/scene/Scene.h"

namespace landslide
{
SceneObject::SceneObject(std::string name, std::unique_ptr<Visual> visual)
    : m_name(std::move(name)), m_visual(std::move(visual))
{
    // The template decides whether the object starts active.
    if (m_visual)
        m_active = m_visual->Adopt(*this);
}

// Defined here because deleting the Visual needs its full type.
SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool active)
{
    if (std::exchange(m_active, active) == active)
        return;
    if (m_visual)
        m_visual->RefreshVisible();
    RefreshActive();
}

SceneObject* SceneObject::GetChild(int index) const
{
    return index >= 0 && index < ChildCount() ? m_children[index] : nullptr;
}

SceneObject* SceneObject::Find(std::string_view path) const
{
    const auto slash = path.find('/');
    // "panel/title" looks for "title" in the first child named "panel"; a second "panel" is not
    // tried.
    const auto child = std::ranges::find(m_children, path.substr(0, slash), &SceneObject::m_name);
    if (child == m_children.end())
        return nullptr;
    return slash == std::string_view::npos ? *child : (*child)->Find(path.substr(slash + 1));
}

SceneObject* SceneObject::FindDescendant(std::string_view name) const
{
    // Depth first: a child's whole branch is searched before its next sibling.
    for (SceneObject* child : m_children)
        if (SceneObject* match = child->m_name == name ? child : child->FindDescendant(name))
            return match;
    return nullptr;
}

bool SceneObject::IsDescendantOf(const SceneObject& ancestor) const
{
    return m_parent && (m_parent == &ancestor || m_parent->IsDescendantOf(ancestor));
}

void SceneObject::SetParent(SceneObject* parent)
{
    if (m_dying)
        return;
    // Rules out cycles and destroyed parents. It comes before Unlink, so a throw leaves the tree
    // as it was.
    if (parent && (parent == this || parent->IsDescendantOf(*this) || !parent->IsAlive()))
        throw std::logic_error(fmt::format("{} cannot become a child of {}.", m_name, parent->m_name));
    Unlink();
    Link(parent);
    if (m_visual)
        m_visual->MoveUnder(parent);
    RefreshActive();
}

int SceneObject::GetSiblingIndex() const
{
    // Doomed siblings do not count: in A, B (doomed), C the index of C is 1.
    const auto& siblings = Siblings();
    return static_cast<int>(std::count_if(siblings.begin(), std::ranges::find(siblings, this),
                                          [](const SceneObject* sibling) { return !sibling->m_doomed; }));
}

void SceneObject::SetSiblingIndex(int index)
{
    if (m_dying)
        return;
    auto& siblings = Siblings();
    // Taken out first, so that the index counts the others alone.
    std::erase(siblings, this);
    auto place = siblings.begin();
    // Doomed siblings are stepped over without counting. Moving D to 1 in A, B (doomed), C, D
    // passes A and B and gives A, B, D, C. An index past the end means last.
    for (int passed = 0; place != siblings.end() && (passed < index || (*place)->m_doomed); ++place)
        passed += (*place)->m_doomed ? 0 : 1;
    siblings.insert(place, this);
    if (m_visual)
        m_visual->Restack(siblings);
}

void SceneObject::SetAsLastSibling()
{
    SetSiblingIndex(std::numeric_limits<int>::max());
}

void SceneObject::Destroy()
{
    // The object stays in the tree and keeps running until EndFrame, but sibling indices ignore it
    // from now on.
    m_doomed = true;
    Scene::Current().m_doomedObjects.emplace_back(this);
}

void SceneObject::DestroyImmediate()
{
    if (std::exchange(m_dying, true))
        return;
    // Walks the copy that components() returns, since each component erases itself from
    // m_components.
    for (Component* component : components())
        component->DestroyImmediate();
    // Children enter m_destroyed before this object and so are freed before it.
    for (SceneObject* child : children())
        child->DestroyImmediate();

    // Needs the old m_parent to find the right list, so the parent is cleared afterwards.
    Unlink();
    m_parent = nullptr;
    m_active = m_activeInHierarchy = false;
    if (m_visual)
        m_visual->RefreshVisible();
    MarkDestroyed();
    Scene& scene = Scene::Current();
    // Extracting the entry hands over ownership without deleting, so "this" and pointers held
    // further up the stack stay valid until FreeDestroyed.
    scene.m_destroyed.push_back(std::move(scene.m_objects.extract(this).mapped()));
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component)
{
    // Attached before waking, because Wake and Awake need the component's object.
    Component& added = Attach(std::move(component));
    added.Wake();
    return added;
}

std::vector<Component*> SceneObject::components() const
{
    std::vector<Component*> list;
    for (const auto& component : m_components)
        list.push_back(component.get());
    return list;
}

std::vector<SceneObject*> SceneObject::Subtree(Search search)
{
    std::vector<SceneObject*> objects;
    CollectSubtree(search, objects);
    return objects;
}

void SceneObject::CollectSubtree(Search search, std::vector<SceneObject*>& objects)
{
    objects.push_back(this);
    for (SceneObject* child : m_children)
        if (child->m_active || search == Search::IncludeInactive)
            child->CollectSubtree(search, objects);
}

Component& SceneObject::Attach(std::unique_ptr<Component> component)
{
    component->m_object = this;
    return *m_components.emplace_back(std::move(component));
}

void SceneObject::Link(SceneObject* parent)
{
    // Siblings picks its list by m_parent, so this must be set first.
    m_parent = parent;
    Siblings().push_back(this);
}

void SceneObject::Unlink()
{
    std::erase(Siblings(), this);
}

std::vector<SceneObject*>& SceneObject::Siblings() const
{
    return m_parent ? m_parent->m_children : Scene::Current().m_roots;
}

// Every flag of the branch is right before the first component hears of the change.
void SceneObject::RefreshActive()
{
    // If this flag is already right, so are those below it, which depend on it.
    if (m_activeInHierarchy == (m_active && (!m_parent || m_parent->m_activeInHierarchy)))
        return;
    std::vector<Component*> affected;
    // The subtree lists parents before children, so a parent's flag is already new when its child
    // reads it.
    for (SceneObject* object : Subtree())
    {
        object->m_activeInHierarchy = object->m_active && (!object->m_parent || object->m_parent->m_activeInHierarchy);
        // A parent without a visual has no item whose visibility could reach this one, so the item
        // is refreshed itself.
        if (object->m_visual && object->m_parent && !object->m_parent->m_visual)
            object->m_visual->RefreshVisible();
        for (const auto& component : object->m_components)
            affected.push_back(component.get());
    }
    // A callback may destroy components still in this list. They remain allocated until the
    // frame's end, and RefreshRunning finds nothing to change in them.
    for (Component* component : affected)
        component->RefreshRunning();
}
}
