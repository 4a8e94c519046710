/*
 * Maps an interface's type to a function that yields its implementation, and keeps one object for
 * each implementation type. Bind and ToSingleton record the function; GetInstance runs it, which
 * creates the object on first use. An interface must be bound before it is asked for, or
 * GetInstance throws.
 */
#pragma once

#include "engine/base/TypeName.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

namespace landslide
{
// Hands out one shared instance of whatever implements an interface, so that a tool can put its own in place.
class InterfaceMapper
{
public:
    template<class Interface>
    class InterfaceMapRequest
    {
    public:
        explicit InterfaceMapRequest(InterfaceMapper& mapper) : m_mapper(mapper) {}

        template<std::derived_from<Interface> Implementation>
        InterfaceMapRequest& ToSingleton()
        {
            // The cast to Interface* has to come before the pointer becomes void*, since
            // GetInstance casts it back to that type and a base can lie at another address than
            // the whole object. Binding again replaces the function.
            m_mapper.m_interfaceMap[typeid(Interface)] = [](InterfaceMapper& mapper) -> void*
            { return static_cast<Interface*>(&mapper.Singleton<Implementation>()); };
            return *this;
        }

    private:
        InterfaceMapper& m_mapper;
    };

    static InterfaceMapper& instance()
    {
        static InterfaceMapper mapper;
        return mapper;
    }

    template<class Interface>
    InterfaceMapRequest<Interface> Bind()
    {
        return InterfaceMapRequest<Interface>(*this);
    }

    template<class Interface>
    Interface& GetInstance()
    {
        const auto binding = m_interfaceMap.find(typeid(Interface));
        if (binding == m_interfaceMap.end())
            throw std::logic_error("No interface mapping for type " + TypeName<Interface>());
        return *static_cast<Interface*>(binding->second(*this));
    }

private:
    template<class Implementation>
    Implementation& Singleton()
    {
        // Keyed by the implementation, so two interfaces bound to one class share its object.
        std::shared_ptr<void>& singleton = m_singletons[typeid(Implementation)];
        if (!singleton)
            singleton = std::make_shared<Implementation>();
        return *static_cast<Implementation*>(singleton.get());
    }

    std::unordered_map<std::type_index, std::shared_ptr<void>> m_singletons;
    std::unordered_map<std::type_index, void* (*)(InterfaceMapper&)> m_interfaceMap;
};
}
