#pragma once

#include "core/lifecycle/ServiceSingleton.h"
#include "engine/widgets/Widgets.h"

#include <unordered_map>

namespace landslide
{
// For the components of a pooled view.
class IObjectPoolable
{
public:
    // When the view is handed out, and one frame later.
    virtual void PoolAwake() = 0;
    virtual void PoolStart() {}

protected:
    ~IObjectPoolable() = default;
};

// Keeps the views that come and go often. One that is not shown, because it or anything above it is switched off,
// is free; it comes back as it was left.
class ObjectPoolManager : public ServiceSingleton<ObjectPoolManager>
{
public:
    // Absent when there is no such template. A free view that `preferred` accepts is handed out before any other.
    Widget Get(std::string_view assetPath, const std::function<bool(const Widget&)>& preferred = {});
    Widget Get(const Template& source);
    Widget Get(const Template& source, Vector2 position, float rotation);
    // After that much game time, unless it has been handed out again meanwhile.
    void Release(const Widget& pooled, float time = 0);

    template<class Source>
    void PreWarm(const Source& source, int amount)
    {
        std::vector<Widget> views;
        for (int i = 0; i < amount; ++i)
            if (const Widget made = Get(source))
                WarmUp(views.emplace_back(made));
        for (const Widget& made : views)
            Release(made);
    }

    // Draws the view once, so that its pictures are ready before its first real use.
    void WarmUp(const Widget& subject) { CameraPreLoad(subject); }
    void CameraPreLoad(const Widget& subject);
    Widget CameraPreLoad(std::string_view path);
    void DeactivateAllObjects();
    void ResetAllCache() { DeactivateAllObjects(); }

    int cacheHits = 0;
    StringMap<std::vector<Widget>> objectPool;

private:
    void Awake() override;
    void OnApplicationQuit() override { StopAllTasks(); }

    Widget Take(std::string_view key, const std::function<Template()>& source,
                const std::function<bool(const Widget&)>& preferred = {});
    Widget Reuse(std::string_view key, const std::function<bool(const Widget&)>& preferred);
    Task Wake(Widget pooled);
    void Park(const Widget& pooled);

    // How often each view has been handed out, so that a release that its former holder asked for leaves it alone.
    std::unordered_map<const SceneObject*, int> m_handOuts;
};
}
