/*
 * Replaces whatever its view holds with one dialog, and finishes a frame after that dialog has
 * populated itself.
 */
#include "ui/dialogs/DialogContainer.h"

#include "engine/scene/Binder.h"
#include "ui/UIUtil.h"
#include "ui/dialogs/IEnumeratorPopulate.h"

namespace landslide
{
void DialogContainer::Bind(Binder& binder)
{
    BIND_OPTIONAL_PARTS(binder, dialogToLoad);
}

Task DialogContainer::Populate()
{
    UnPopulate();
    // The old children are destroyed at the frame's end, so the new dialog never shares the view
    // with them.
    co_await NextFrame();
    if (auto* dialog = UIUtil::AddChildComponent<IEnumeratorPopulate>(view(), dialogToLoad))
        co_await dialog->Populate();
    co_await NextFrame();
}

void DialogContainer::UnPopulate()
{
    UIUtil::DestroyChildren(view());
}
}
