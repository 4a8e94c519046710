/*
 * Declares a dialog with one message, whose optional callback runs after the player closes it.
 */
#pragma once

#include "ui/dialogs/BaseDialog.h"

namespace landslide
{
class AlertDialog : public BaseDialog
{
public:
    void Populate(std::string_view title, std::string_view message, Callback<> onClose = {});
    void OnCloseButtonClick() override;
    Button DefaultButton() const override;

    Label alertMessage;

protected:
    void Bind(Binder& binder) override;

private:
    Callback<> m_onClose;
};
}
