import QtQuick
import Landslide
import "parts"

PopupWindow {
    icon: "icon_info"

    Driver { type: "AlertDialog"; property Item alertMessage: message }
    Message { id: message }

    Item {
        height: Theme.touch

        Button { objectName: "okButton"; anchors.centerIn: parent; width: 420; key: "button_ok"; handler: "OnCloseButtonClick" }
    }
}
