#pragma once

#include "core/lifecycle/GameManager.h"
#include "core/lifecycle/ServiceSingleton.h"

namespace landslide
{
// What the managers with lifecycle phases share. T writes Initialize, and PreInitialize when it loads configuration;
// it hides one of the other three only where its own differs.
template<class T>
class FeatureManager : public ServiceSingleton<T>
{
public:
    bool initialized = false;

    Task Reset()
    {
        Uninitialize();
        co_await Self().Initialize();
    }

    Task PreSwitchMode()
    {
        Uninitialize();
        if constexpr (requires { Self().PreInitialize(); })
            co_await Self().PreInitialize();
    }

    Task SwitchMode()
    {
        initialized = false;
        co_await Self().Initialize();
    }

protected:
    // Takes back what Initialize applied, before a reset or a change of mode.
    virtual void ClearRunState() {}

    // Initialize opens with `if (WarnIfInitialized()) co_return;`.
    bool WarnIfInitialized() const
    {
        if (initialized)
            Log::Warning("{} is already initialized.", TypeName<T>());
        return initialized;
    }

    // Per-frame work waits for this.
    bool IsRunning() const { return initialized && GameManager::IsReady(); }

private:
    T& Self() { return static_cast<T&>(*this); }

    void Uninitialize()
    {
        initialized = false;
        ClearRunState();
    }
};
}
