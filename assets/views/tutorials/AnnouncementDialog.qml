import QtQuick
import Landslide

NarratorWindow {
    id: dialog

    Driver {
        type: "AnnouncementDialog"
        property bool forceClose: true
        property Item narrator: dialog.narratorItem
        property Item messageLabel: message
        property Item clickToContinueLabel: prompt
    }

    Label { id: message; font.pixelSize: Theme.headingSize; lineHeight: 1.1; wrap: true }

    Label {
        id: prompt

        height: 40
        look: "small"
        color: Theme.shade(Theme.primary)
        horizontalAlignment: Text.AlignRight

        SequentialAnimation on opacity {
            running: prompt.visible
            loops: Animation.Infinite

            NumberAnimation { to: 0.6; duration: 600 }
            NumberAnimation { to: 1; duration: 600 }
        }
    }

    TouchArea { objectName: "continueButton"; parent: dialog; anchors.fill: parent; handler: "OnClick" }
}
