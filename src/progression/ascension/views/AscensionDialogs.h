#pragma once

#include "ui/dialogs/BaseDialog.h"
#include "ui/dots/UINotificationDot.h"

namespace landslide
{
// Explains the next ascension and starts it.
class AscensionDialog : public BaseDialog
{
private:
    void Bind(Binder& binder) override;
    void Start() override;
    void OnAscendClick();

    Label infoLabel;
};

// The second thought that comes before the first ascension.
class AscensionConfirmDialog : public BaseDialog
{
private:
    void Bind(Binder& binder) override;
    void Start() override;
    void OnConfirmClick();

    Label infoLabel;
};

class AscendButtonNotificationDot : public UINotificationDot
{
public:
    bool ShouldShowRedDot() override;
};
}
