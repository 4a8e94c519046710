import QtQuick
import Landslide

Item {
    id: frame

    anchors.centerIn: parent
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    Driver {
        type: "BaseDialogFrame"
        property Item titleText: window.titleItem
        property Item closeButton: window.closeItem
        property Item spinner: window.spinnerItem
        property Item contentPanel: window.bodyItem
    }

    Window { id: window; anchors.fill: parent; anchors.margins: 40 }
}
