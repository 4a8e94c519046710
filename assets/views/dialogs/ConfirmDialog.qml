import QtQuick
import Landslide
import "parts"

PopupWindow {
    icon: "icon_help"

    Driver {
        type: "ConfirmDialog"
        property Item messageText: message
        property Item acceptButton: choices.accept
        property Item acceptButtonIcon: choices.accept.iconItem
        property Item acceptButtonText: choices.accept.labelItem
        property Item cancelButton: choices.cancel
        property Item cancelButtonIcon: choices.cancel.iconItem
        property Item cancelButtonText: choices.cancel.labelItem
    }

    Message { id: message }
    Choices { id: choices }
}
