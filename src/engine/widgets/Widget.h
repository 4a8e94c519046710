#pragma once

#include "engine/base/Math.h"
#include "engine/json/Json.h"
#include "engine/scene/SceneObject.h"

namespace landslide
{
// A handle on something drawn. Every operation on an absent one is skipped, and every reading gives a neutral value,
// so a view uses its parts without testing them. Only `->`, which reaches the scene object, needs it to exist.
class Widget
{
public:
    // The `widget` property that an item of the kit needs for this handle; any item will do for a plain Widget.
    static constexpr std::string_view KIND = "";

    Widget() = default;
    Widget(SceneObject* object) : m_object(object) {}
    Widget(SceneObject& object) : m_object(&object) {}
    Widget(Ref<SceneObject> object) : m_object(std::move(object)) {}

    explicit operator bool() const { return bool(m_object); }
    SceneObject* object() const { return m_object.get(); }
    SceneObject* operator->() const { return &*m_object; }
    bool operator==(const Widget&) const = default;

    bool IsActive() const;
    bool IsActiveInHierarchy() const;
    void SetActive(bool active) const;
    void Destroy() const;

    // Both apply to everything inside.
    float alpha() const;
    void SetAlpha(float alpha) const;
    void SetBlocksInput(bool blocks) const;

    // Stops drawing and taking input, while the components inside go on running.
    void SetDrawn(bool drawn) const;

    // The colour of a picture (its tint), label, panel or button.
    Color color() const;
    void SetColor(Color color) const;

    Vector2 scale() const;
    void SetScale(float scale) const;
    void SetScale(Vector2 scale) const;

    // Degrees, anticlockwise.
    float rotation() const;
    void SetRotation(float degrees) const;

    Vector2 size() const;
    void SetSize(Vector2 size) const;

    // The displacement from where the template's layout puts it, so it works on anchored items too.
    Vector2 offset() const;
    void SetOffset(Vector2 offset) const;

    // Of its centre, from the centre of its parent.
    Vector2 position() const;
    void SetPosition(Vector2 position) const;

    // Of its centre, from the centre of the stage.
    Vector2 stagePosition() const;
    // Of a point of it, given from its centre in its own units, however it is turned and scaled.
    Vector2 StagePositionOf(Vector2 point) const;
    void SetStagePosition(Vector2 position) const;
    bool ContainsStagePoint(Vector2 point) const;
    // Shown, and inside the window or near enough above or below it to scroll in before the next frame. One of no
    // size never is.
    bool IsInView() const;

    // Where it is drawn, in the window's pixels, beside the window's size: whether it is in view follows from these
    // alone. All 0 while it is not shown.
    struct Placement
    {
        float x = 0;
        float y = 0;
        float width = 0;
        float height = 0;
        float windowWidth = 0;
        float windowHeight = 0;
        bool operator==(const Placement&) const = default;
    };
    Placement placement() const;

    // Rows, columns and grids place their children before they are drawn; this does it now.
    void LayOut() const;

    // Any other property or function that the template declares. An unknown name is logged as an error.
    template<class T>
    void Set(const char* property, const T& value) const
    {
        if (m_object)
            SetProperty(property, WriteJson(value));
    }

    template<class T>
    T Get(const char* property) const
    {
        const Json value = GetProperty(property);
        return value.is_null() ? T{} : FromJson<T>(value);
    }

    Json Call(const char* function, const JsonArray& arguments = {}) const;

    // What the template raises with `Stage.raise(item, name)`.
    Signal<>& Event(std::string_view name) const;

    // Raised by buttons and touch areas.
    Signal<>& onPointerDown() const { return Event("pointerDown"); }
    Signal<>& onPointerUp() const { return Event("pointerUp"); }
    Signal<>& onPointerEnter() const { return Event("pointerEnter"); }
    Signal<>& onPointerExit() const { return Event("pointerExit"); }

    template<class T>
    T* GetComponent() const
    {
        return m_object ? m_object->GetComponent<T>() : nullptr;
    }

    // The same object as a widget of another kind; absent when it is none.
    template<class W>
    W As() const
    {
        return IsKind(W::KIND) ? W(m_object) : W();
    }

    // The widgets of a kind on this object and below it, in order.
    template<class W>
    std::vector<W> FindAll(Search search = Search::ActiveOnly) const
    {
        std::vector<W> matches;
        if (m_object)
            for (SceneObject* object : m_object->Subtree(search))
                if (W match = Widget(object).As<W>())
                    matches.push_back(match);
        return matches;
    }

    template<class W>
    W FindFirst(Search search = Search::ActiveOnly) const
    {
        const std::vector<W> matches = FindAll<W>(search);
        return matches.empty() ? W() : matches.front();
    }

    bool IsKind(std::string_view kind) const;

private:
    void SetProperty(const char* property, const Json& value) const;
    Json GetProperty(const char* property) const;

    Ref<SceneObject> m_object;
};
}
