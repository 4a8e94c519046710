import QtQuick
import Landslide

// The root of a dialog in a large window. Its children anchor themselves in the room below the title bar.
Item {
    id: dialog

    default property alias content: window.content
    property alias icon: window.icon
    property alias accent: window.accent
    // For a popup, or wherever there is no "DialogTitle_" text.
    property string titleKey
    property bool popup: false
    property real windowWidth: Theme.landscape ? 1560 : 1032
    property real windowHeight: Theme.landscape ? 980 : 1640
    readonly property real chromeHeight: window.barHeight + 2 * window.margin

    anchors.centerIn: parent
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    Driver {
        property string dialogType: dialog.popup ? "Popup" : "Panel"
        property bool tweenDisabled: false
        property Item titleText: window.titleItem
        property Item closeButton: window.closeItem
        property Item spinner: window.spinnerItem
    }

    Window {
        id: window

        anchors.centerIn: parent
        width: Math.min(dialog.windowWidth, dialog.width - 40)
        height: Math.min(dialog.windowHeight, dialog.height - 60)
        titleItem.key: dialog.titleKey
    }
}
