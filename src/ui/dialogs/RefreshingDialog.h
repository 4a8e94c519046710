#pragma once

#include "ui/dialogs/BaseDialog.h"

namespace landslide
{
// A dialog that brings itself up to date every second, beginning with its first frame.
class RefreshingDialog : public BaseDialog
{
public:
    static constexpr float UPDATE_INTERVAL = 1;

    virtual void Refresh() = 0;
    void RefreshOnNextUpdate() { m_intervalTimer = UPDATE_INTERVAL; }

private:
    void Update() override;

    float m_intervalTimer = UPDATE_INTERVAL;
};
}
