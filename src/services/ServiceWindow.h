#pragma once

#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"

namespace landslide
{
// A window of a local service. It stands over the game, whose dialogs know nothing of it.
class ServiceWindow : public Component
{
public:
    Callback<> onClosed;

    void Close() { object().Destroy(); }

    // The back key's first stop, since these windows stand over everything. False when none is open.
    static bool CloseTopmost()
    {
        const std::vector<ServiceWindow*> open = Scene::FindComponents<ServiceWindow>();
        if (open.empty())
            return false;
        open.back()->Close();
        return true;
    }

protected:
    // From the template of the class's name. Null when it is open already.
    template<class Window>
    static Window* OpenOnce()
    {
        if (Scene::FindComponent<Window>())
            return nullptr;
        return Scene::Instantiate<Window>({Assets::Find(TypeName<Window>(), AssetKind::Template)});
    }

    void Bind(Binder& binder) override { BIND_HANDLERS(binder, &ServiceWindow::Close); }
    void OnDestroy() override { onClosed(); }
};
}
