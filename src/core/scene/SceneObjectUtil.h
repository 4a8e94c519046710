/*
 * Gives typed access to the components of scene objects, next to untyped helpers for objects,
 * layers and ranges. The templates build on one another: GetComponent does the null check and the
 * logging, and the list, child and enabling forms call it or the scene's own searches. Functions
 * that take a pointer accept null, while those that take a reference leave that check to the
 * caller. The variants differ mainly in how far they reach, from the object alone to its active or
 * inactive descendants, so the reach is what to check before swapping one for another.
 */
#pragma once

#include "core/config/ReflectionUtil.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Widget.h"

namespace landslide
{
// Shorthands for the scene. A missing object, child or component gives null, with a warning unless that is suppressed.
namespace SceneObjectUtil
{
using IterateChildHandler = std::function<void(SceneObject&)>;

// Warns when it is not.
bool IsPresent(const SceneObject* object, bool suppressDebugLog);

// The result has to be tested before use, since a failed load gives an empty template.
Template LoadResource(std::string_view resourcePath, bool suppressDebugLog = false);
SceneObject* InstantiateSceneObject(std::string_view resourcePath);
void StripCloneFromSceneObjectName(SceneObject* object);

SceneObject* GetParent(const SceneObject* object, bool suppressDebugLog = false);
SceneObject* FindChild(const SceneObject* object, std::string_view childName, bool suppressDebugLog = false);
std::vector<SceneObject*> FindSceneObjectsWithLayer(int layer);
void IterateChildren(const SceneObject& object, const IterateChildHandler& handler, bool recursive = false);
// Returns the child it switched, so the caller need not look it up again.
SceneObject* SetChildActive(const SceneObject* object, std::string_view childName, bool activeValue,
                            bool suppressDebugLog = false);
void SetChildrenActive(const SceneObject* object, bool activeValue, bool suppressDebugLog = false);
// Whether their boxes on the stage overlap or touch.
bool DoObjectsIntersect(const Widget& first, const Widget& second);

void DestroyChildren(const Widget& parent, bool immediate = false);
// The index counts from the last child.
void DestroyChildrenWithIgnore(const Widget& parent, bool immediate, int indexToIgnore);
void DestroyAllSceneObjects(bool immediate, const std::vector<SceneObject*>& exceptions = {});

void DisableAllBehaviours(const SceneObject& object);
void LogComponents(const SceneObject* object);

// Returns a reference, so callers need no null test. A second call finds the component that the
// first one added.
template<class T>
T& GetOrCreateComponent(SceneObject& object)
{
    T* existing = object.GetComponent<T>();
    return existing ? *existing : object.AddComponent<T>();
}

// A new component of the same class, with a copy of each field that T describes.
template<detail::Record T>
T& CopyComponent(const T& component, SceneObject& target)
{
    // Added first and filled afterwards, so the described fields overwrite what the new component
    // set for itself. Fields that T does not describe keep the values they got when it was added.
    // An existing T on the target is not looked for.
    T& copy = target.AddComponent<T>();
    boost::mp11::mp_for_each<detail::Fields<T>>(
        [&](auto field) { copy.*field.pointer = ReflectionUtil::GetCopy(component.*field.pointer); });
    return copy;
}

template<class T>
T* GetComponent(const SceneObject* object, bool suppressDebugLog = false)
{
    T* component = IsPresent(object, suppressDebugLog) ? object->GetComponent<T>() : nullptr;
    // A null object was already reported by IsPresent, so this line speaks only for an object that
    // lacks a T.
    if (object && !component && !suppressDebugLog)
        Log::Warning("{} does not have a {} component.", object->name(), TypeName<T>());
    return component;
}

// Objects without a T are left out, so the result can be shorter than the input and its positions
// need not match. The order is kept, and an object listed twice gives its component twice.
template<class T>
std::vector<T*> GetComponents(const std::vector<SceneObject*>& objects, bool suppressDebugLog = false)
{
    std::vector<T*> components;
    for (const SceneObject* object : objects)
        if (T* component = GetComponent<T>(object, suppressDebugLog))
            components.push_back(component);
    return components;
}

template<class T>
T* GetChildComponent(const SceneObject* object, std::string_view childName, bool suppressDebugLog = false)
{
    // A missing child is passed on as null, which GetComponent turns into a null result.
    return GetComponent<T>(FindChild(object, childName, suppressDebugLog), suppressDebugLog);
}

template<class T>
T* GetComponentInAncestors(const SceneObject* object, bool suppressDebugLog = false)
{
    // The search starts at the parent, so a T on the object itself is not returned by way of its
    // own components. Only a null object is logged; a root, or a chain without a T, gives null
    // silently.
    return IsPresent(object, suppressDebugLog) && object->parent() ? object->parent()->GetComponentInParent<T>()
                                                                   : nullptr;
}

// Takes at most one T, and does nothing when there is none.
template<class T>
void DestroyComponent(const SceneObject& object, bool immediate = false)
{
    if (T* component = object.GetComponent<T>())
        immediate ? component->DestroyImmediate() : component->Destroy();
}

template<class T>
void DestroyComponentsInChildren(SceneObject& object, bool immediate = false)
{
    for (T* component : object.GetComponentsInChildren<T>())
        immediate ? component->DestroyImmediate() : component->Destroy();
}

template<class T>
void SetBehaviourEnabled(const SceneObject* object, bool enabled)
{
    // The true silences both warnings, so a null object or an absent T is quietly skipped.
    if (T* component = GetComponent<T>(object, true))
        component->SetEnabled(enabled);
}

// By default this reaches inactive objects too. EnableComponentInChildren, with the singular name,
// passes ActiveOnly and leaves them alone.
template<class T>
void EnableComponentsInChildren(SceneObject& object, bool enabled, Search search = Search::IncludeInactive)
{
    for (T* component : object.GetComponentsInChildren<T>(search))
        component->SetEnabled(enabled);
}

template<class T>
void EnableComponentInChildren(SceneObject& object, bool enabled)
{
    EnableComponentsInChildren<T>(object, enabled, Search::ActiveOnly);
}

// Only the object's own.
template<class T>
void EnableBehaviour(const SceneObject* object)
{
    SetBehaviourEnabled<T>(object, true);
}

// Its active descendants' too.
template<class T>
void DisableBehaviour(SceneObject* object)
{
    // EnableBehaviour does not undo this for descendants, as it switches only the object's own T
    // on again.
    if (object)
        EnableComponentInChildren<T>(*object, false);
}
}

// Bit n of a mask stands for layer n.
namespace LayerUtil
{
void SetLayer(SceneObject& object, int layer, bool recursive);
// "Default" or "UI".
void SetLayer(SceneObject& object, std::string_view layerName, bool recursive);
bool IsInLayer(int layer, std::uint32_t mask);
bool IsInLayerMask(const SceneObject& object, std::uint32_t mask);
std::uint32_t IncludeLayers(const std::vector<int>& layers);

// Objects without a T keep their layer, even when they lie below one that has it.
template<class T>
void SetChildLayersFiltered(SceneObject& object, int layer)
{
    for (const T* component : object.GetComponentsInChildren<T>())
        component->object().layer = layer;
}

// Only the objects that carry a T, each on its own.
template<class T>
void SetLayer(SceneObject* object, int layer)
{
    // T cannot be deduced from these arguments, so the caller has to write it out. Null is
    // ignored.
    if (object)
        SetChildLayersFiltered<T>(*object, layer);
}
}

namespace ComponentExtensions
{
// Absent when the component's object is not drawn.
Widget layoutRect(const Component& component);
float Remap(float value, float from1, float to1, float from2, float to2);
}
}
