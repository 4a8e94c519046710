#pragma once

#include "engine/base/Enums.h"
#include "engine/base/Registry.h"
#include "engine/scene/Component.h"

namespace landslide
{
enum class ManagerMethodName
{
    None,
    PreInitialize,
    Initialize,
    PreReset,
    Reset,
    PreSwitchMode,
    SwitchMode,
};
BOOST_DESCRIBE_ENUM(ManagerMethodName, None, PreInitialize, Initialize, PreReset, Reset, PreSwitchMode, SwitchMode)

// The lifecycle phases that one type of manager offers. Each starts its task on the manager itself.
struct ManagerPhases
{
    OrderedMap<ManagerMethodName, TaskHandle (*)()> phases;
};

// Enters the manager under its class name, with every phase that it has as a public operation returning a Task.
template<class T>
void RegisterManager()
{
    ManagerPhases manager;
#define OFFER_PHASE(Phase)                                                                                             \
    if constexpr (requires { requires std::same_as<decltype(T::instance().Phase()), Task>; })                          \
    manager.phases[ManagerMethodName::Phase] = [] { return T::instance().StartTask(T::instance().Phase()); }
    OFFER_PHASE(PreInitialize);
    OFFER_PHASE(Initialize);
    OFFER_PHASE(PreReset);
    OFFER_PHASE(Reset);
    OFFER_PHASE(PreSwitchMode);
    OFFER_PHASE(SwitchMode);
#undef OFFER_PHASE
    Registry<ManagerPhases>::Add(TypeName<T>(), std::move(manager));
}

template<class... T>
void RegisterManagers()
{
    (RegisterManager<T>(), ...);
}
}
