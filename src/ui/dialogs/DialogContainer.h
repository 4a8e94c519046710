#pragma once

#include "engine/widgets/Widgets.h"

namespace landslide
{
// A fixed place in the root for one dialog that the dialog manager neither stacks nor closes.
class DialogContainer : public Component
{
public:
    Task Populate();
    void UnPopulate();

    Template dialogToLoad;

private:
    void Bind(Binder& binder) override;
};
}
