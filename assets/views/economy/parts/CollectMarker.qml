import QtQuick
import Landslide

TouchArea {
    readonly property alias amountItem: amount
    readonly property alias flashItem: tag

    visible: false
    handler: "TapToCollect"

    Driver {
        type: "TapToCollect"
        property Item alphaImage: dimmer
        property Item tapToCollectText: invitation
    }

    Item {
        anchors.fill: parent
        opacity: 0.55

        Rectangle { id: dimmer; anchors.fill: parent; color: "transparent" }
    }

    Item {
        id: invitation

        anchors.centerIn: parent
        width: 520
        height: 150

        Panel {
            id: tag

            anchors.fill: parent
            radius: 44
            color: Theme.gold

            Driver {
                type: "VaultItemAppearAnimation"
                property Item whiteImage: flash
                property real revealTime: 0.3
            }

            Picture { x: 18; y: 15; width: 120; height: 120; sprite: "resource_points" }
            Label { x: 144; y: 14; width: 356; height: 52; key: "investment_tap_to_collect"; look: "heading"; font.pixelSize: 36; centered: true }
            Label { id: amount; x: 144; y: 62; width: 356; height: 72; look: "number"; font.pixelSize: 58; centered: true }
            Picture { id: flash; anchors.fill: parent; visible: false; sprite: "fx_glow"; mode: "stretch" }
        }
    }
}
