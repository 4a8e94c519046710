/*
 * Shows a message that the player can only acknowledge. Populate fills in the texts and keeps the
 * callback, which OnCloseButtonClick runs once the base class has closed the dialog.
 */
#include "ui/dialogs/AlertDialog.h"

#include "core/diagnostics/LogManager.h"
#include "engine/scene/Binder.h"

namespace landslide
{
Button AlertDialog::DefaultButton() const
{
    return Widget(view()->FindDescendant("okButton")).As<Button>();
}

void AlertDialog::Bind(Binder& binder)
{
    BaseDialog::Bind(binder);
    BIND_PARTS(binder, alertMessage);
}

void AlertDialog::Populate(std::string_view title, std::string_view message, Callback<> onClose)
{
    LogManager::instance().AddBreadcrumb(fmt::format("AlertPopulate:{}:{}", title, message));
    SetTitleText(title);
    alertMessage.SetText(message);
    m_onClose = std::move(onClose);
    SetCloseButtonInteractable(true);
}

void AlertDialog::OnCloseButtonClick()
{
    BaseDialog::OnCloseButtonClick();
    // A direct call of Close skips this callback.
    m_onClose();
}
}
