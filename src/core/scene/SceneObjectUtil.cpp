/*
 * Finds, switches, layers and destroys scene objects on behalf of callers that may hold a null
 * pointer. Lookups that take a pointer go through IsPresent, which logs the null case, and then
 * log their own failure separately, so the log tells a missing object from a missing parent or
 * child. The destroying functions share one helper that picks between immediate and ordinary
 * destruction. The layer functions write a number on each object and test it against a 32-bit
 * mask.
 */
#include "core/scene/SceneObjectUtil.h"

#include "core/assets/AssetBundleManager.h"

namespace landslide
{
namespace SceneObjectUtil
{
namespace
{
void Destroy(SceneObject& object, bool immediate)
{
    immediate ? object.DestroyImmediate() : object.Destroy();
}
}

bool IsPresent(const SceneObject* object, bool suppressDebugLog)
{
    if (!object && !suppressDebugLog)
        Log::Warning("SceneObject is null");
    return object != nullptr;
}

Template LoadResource(std::string_view resourcePath, bool suppressDebugLog)
{
    Template source{AssetBundleManager::Load(resourcePath, AssetKind::Template)};
    if (!source && !suppressDebugLog)
        Log::Warning("Could not load resource \"{}\".", resourcePath);
    return source;
}

// Null when the template could not be loaded; LoadResource has then logged the path.
SceneObject* InstantiateSceneObject(std::string_view resourcePath)
{
    const Template source = LoadResource(resourcePath);
    return source ? Scene::Instantiate(source) : nullptr;
}

void StripCloneFromSceneObjectName(SceneObject* object)
{
    if (object)
        object->SetName(Strings::Replace(object->name(), "(Clone)", ""));
}

SceneObject* GetParent(const SceneObject* object, bool suppressDebugLog)
{
    // IsPresent comes first because it guards the calls on object after it. A root object gets the
    // second warning, a null one only the first.
    if (IsPresent(object, suppressDebugLog) && !object->parent() && !suppressDebugLog)
        Log::Warning("Could not find parent of {}", object->name());
    return object ? object->parent() : nullptr;
}

SceneObject* FindChild(const SceneObject* object, std::string_view childName, bool suppressDebugLog)
{
    SceneObject* child = IsPresent(object, suppressDebugLog) ? object->Find(childName) : nullptr;
    // Checking object again keeps a null one from being logged twice, and from being asked for its
    // name.
    if (object && !child && !suppressDebugLog)
        Log::Warning("Could not find child \"{}\" of {}", childName, object->name());
    return child;
}

std::vector<SceneObject*> FindSceneObjectsWithLayer(int layer)
{
    std::vector<SceneObject*> objects = Scene::Objects();
    // Filters the whole list from Scene::Objects, so the cost grows with the scene and not with
    // the number of matches.
    std::erase_if(objects, [layer](const SceneObject* object) { return object->layer != layer; });
    return objects;
}

// The handler sees a child before that child's own children, and never the starting object.
// Without recursive only direct children are visited.
void IterateChildren(const SceneObject& object, const IterateChildHandler& handler, bool recursive)
{
    for (SceneObject* child : object.children())
    {
        handler(*child);
        if (recursive)
            IterateChildren(*child, handler, true);
    }
}

SceneObject* SetChildActive(const SceneObject* object, std::string_view childName, bool activeValue,
                            bool suppressDebugLog)
{
    SceneObject* child = FindChild(object, childName, suppressDebugLog);
    Widget(child).SetActive(activeValue);
    return child;
}

void SetChildrenActive(const SceneObject* object, bool activeValue, bool suppressDebugLog)
{
    // Direct children only; the flags of deeper objects are left as they are.
    if (IsPresent(object, suppressDebugLog))
        IterateChildren(*object, [activeValue](SceneObject& child) { child.SetActive(activeValue); });
}

bool DoObjectsIntersect(const Widget& first, const Widget& second)
{
    const Vector2 apart = first.stagePosition() - second.stagePosition();
    // Half the summed sizes is the largest distance between two positions at which the boxes still
    // meet. Widths of 100 and 60 give 80, so 80 apart counts as touching and 81 does not. Both
    // axes must pass.
    const Vector2 reach = (first.size() + second.size()) * 0.5f;
    return first && second && first->visual() && second->visual() && std::abs(apart.x) <= reach.x &&
           std::abs(apart.y) <= reach.y;
}

void DestroyChildren(const Widget& parent, bool immediate)
{
    DestroyChildrenWithIgnore(parent, immediate, -1);
}

void DestroyChildrenWithIgnore(const Widget& parent, bool immediate, int indexToIgnore)
{
    // A list of its own, so destroying a child cannot disturb the walk. An absent parent gives an
    // empty list.
    const std::vector<SceneObject*> children = parent ? parent->children() : std::vector<SceneObject*>();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (child - children.rbegin() != indexToIgnore)
            Destroy(**child, immediate);
}

void DestroyAllSceneObjects(bool immediate, const std::vector<SceneObject*>& exceptions)
{
    for (SceneObject* root : Scene::Roots())
        if (std::ranges::count(exceptions, root) == 0)
            Destroy(*root, immediate);
}

void DisableAllBehaviours(const SceneObject& object)
{
    // The object's own components; those of its children stay as they are.
    for (Component* component : object.components())
        component->SetEnabled(false);
}

void LogComponents(const SceneObject* object)
{
    if (!IsPresent(object, false))
        return;
    std::string text = "SceneObject: " + object->name();
    for (int position = 0; const Component* component : object->components())
        text += fmt::format("\n{}: {}", ++position, component->GetTypeName());
    Log::Info("{}", text);
}
}

void LayerUtil::SetLayer(SceneObject& object, int layer, bool recursive)
{
    // Inactive descendants are included, so they already have the layer when they are switched on
    // later.
    for (SceneObject* affected : recursive ? object.Subtree(Search::IncludeInactive) : std::vector{&object})
        affected->layer = layer;
}

void LayerUtil::SetLayer(SceneObject& object, std::string_view layerName, bool recursive)
{
    // Every name other than "UI" gives layer 0.
    SetLayer(object, layerName == "UI" ? 1 : 0, recursive);
}

bool LayerUtil::IsInLayer(int layer, std::uint32_t mask)
{
    // Layer 3 gives the bit 8; against the mask 10, which holds layers 1 and 3, the result is 8,
    // so it is in.
    return (mask & IncludeLayers({layer})) != 0;
}

bool LayerUtil::IsInLayerMask(const SceneObject& object, std::uint32_t mask)
{
    return IsInLayer(object.layer, mask);
}

std::uint32_t LayerUtil::IncludeLayers(const std::vector<int>& layers)
{
    std::uint32_t mask = 0;
    for (const int layer : layers)
        mask |= 1U << (layer & 31);
    return mask;
}

Widget ComponentExtensions::layoutRect(const Component& component)
{
    return component.object().visual() ? component.view() : Widget();
}

float ComponentExtensions::Remap(float value, float from1, float to1, float from2, float to2)
{
    // Linear and not clamped: from 0..10 to 0..100, 5 gives 50 and 15 gives 150. from1 and to1
    // must differ, as their difference is the divisor.
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}
}
