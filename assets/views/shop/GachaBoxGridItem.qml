import QtQuick
import Landslide

TouchArea {
    id: cell

    width: 170
    height: width
    pressScale: 0.95
    handler: "OnClick"

    Driver {
        type: "GachaBoxGridItem"
        property Item background: backing
        property Item icon: picture
        property Item label: count
        property Item button: cell
        property Item completedCheckmark: check
    }

    Picture { id: backing; anchors.fill: parent }
    Picture { id: picture; anchors.fill: parent; anchors.margins: cell.width * 0.06; opacity: check.visible ? 0.5 : 1 }
    Label { id: count; anchors.right: parent.right; anchors.bottom: parent.bottom; anchors.margins: 10; look: "number"; font.pixelSize: 36; outlined: true }
    Picture { id: check; anchors.right: parent.right; anchors.bottom: parent.bottom; width: 80; height: 80; sprite: "icon_check" }
}
