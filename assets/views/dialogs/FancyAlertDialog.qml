import QtQuick
import Landslide
import "parts"

NarratorWindow {
    id: dialog

    Driver {
        type: "FancyAlertDialog"
        property Item uncleSam: dialog.narratorItem
        property Item alertMessage: message
        property Item closeButton: okay
    }

    Message { id: message }

    Item {
        height: Theme.touch

        Button { id: okay; anchors.centerIn: parent; width: 420; key: "button_ok"; handler: "OnCloseButtonClick" }
    }
}
