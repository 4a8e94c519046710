#pragma once

#include "engine/base/Registry.h"
#include "engine/widgets/Widgets.h"

// What a component takes from its view template. The template's name for a field is the field's own, without "m_"
// and with a small first letter.
//
//     void PosterBuy::Bind(Binder& binder)
//     {
//         BIND_PARTS(binder, nameLabel, actionButton, rowTemplate);
//         BIND_VALUES(binder, delay);
//         BIND_HANDLERS(binder, &PosterBuy::OnBuyClick);
//     }

// A part is a widget, a Ref to a component, a Template, a Sprite, or a vector of those. A template must hand over
// every part that is not optional, or name it in its driver's `absent` list.
#define BIND_PARTS(binder, ...) (binder).Parts(#__VA_ARGS__, true, __VA_ARGS__)
#define BIND_OPTIONAL_PARTS(binder, ...) (binder).Parts(#__VA_ARGS__, false, __VA_ARGS__)
// A value is anything that can be read from JSON. One that the template leaves out keeps its default.
#define BIND_VALUES(binder, ...) (binder).Values(#__VA_ARGS__, __VA_ARGS__)
// A handler takes nothing, or the one `argument` that the button gives it.
#define BIND_HANDLERS(binder, ...) (binder).Handlers(#__VA_ARGS__, __VA_ARGS__)

namespace landslide
{
class Binder
{
public:
    virtual ~Binder() = default;

    template<class... T>
    void Parts(std::string_view names, bool required, T&... fields)
    {
        (Part(NextName(names), required, fields), ...);
    }

    template<class... T>
    void Values(std::string_view names, T&... fields)
    {
        (TakeValue(NextName(names), &fields, &detail::ReadErased<T>), ...);
    }

    template<class... Method>
    void Handlers(std::string_view names, Method... methods)
    {
        (Handler(NextName(names), methods), ...);
    }

protected:
    // One element of what the template hands over: an object or the name of an asset, or neither for an empty slot.
    struct Slot
    {
        SceneObject* object = nullptr;
        std::string asset;
    };

    virtual Component& component() const = 0;
    virtual std::vector<Slot> TakeSlots(std::string_view name, bool required) = 0;
    virtual void TakeValue(std::string_view name, void* field, void (*read)(const Json&, void*)) = 0;
    virtual void AddHandler(std::string_view name, Callback<const Json&> handler) = 0;
    virtual void ReportMismatch(std::string_view name) = 0;

private:
    static std::string_view NextName(std::string_view& names);

    template<class T>
    void Part(std::string_view name, bool required, T& field)
    {
        for (const Slot& slot : TakeSlots(name, required))
            Fill(name, slot, field);
    }

    template<class T>
    void Fill(std::string_view name, const Slot& slot, std::vector<T>& list)
    {
        Fill(name, slot, list.emplace_back());
    }

    template<class T>
    void Fill(std::string_view name, const Slot& slot, T& field)
    {
        Convert(slot, field);
        if (!field && (slot.object || !slot.asset.empty()))
            ReportMismatch(name);
    }

    template<std::derived_from<Widget> W>
    static void Convert(const Slot& slot, W& widget)
    {
        widget = Widget(slot.object).As<W>();
    }

    template<class T>
    static void Convert(const Slot& slot, Ref<T>& component)
    {
        component = Widget(slot.object).GetComponent<T>();
    }

    static void Convert(const Slot& slot, Ref<SceneObject>& object) { object = slot.object; }
    static void Convert(const Slot& slot, Template& source);
    static void Convert(const Slot& slot, Sprite& sprite);

    template<class T, class Result, class... Argument>
    void Handler(std::string_view name, Result (T::*method)(Argument...))
    {
        Listen<T, Argument...>(name, method);
    }

    template<class T, class Result, class... Argument>
    void Handler(std::string_view name, Result (T::*method)(Argument...) const)
    {
        Listen<T, Argument...>(name, method);
    }

    template<class T, class... Argument, class Method>
    void Listen(std::string_view name, Method method)
    {
        T* target = static_cast<T*>(&component());
        AddHandler(name, {target, [target, method]([[maybe_unused]] const Json& argument)
                          { (target->*method)(FromJson<std::decay_t<Argument>>(argument)...); }});
    }
};

struct ComponentFactory
{
    std::unique_ptr<Component> (*create)();
};

// Lets view templates name these classes as their drivers.
template<class... T>
void RegisterComponents()
{
    (Registry<ComponentFactory>::Add(TypeName<T>(), {[] { return std::unique_ptr<Component>(new T()); }}), ...);
}
}
