#pragma once

#include "ui/dialogs/BaseDialog.h"

namespace landslide
{
// For developers: the build, and the main game's whole saved model.
class StatsDialog : public BaseDialog
{
public:
    void Populate();

    Label textLabel;

private:
    void Bind(Binder& binder) override;
};
}
