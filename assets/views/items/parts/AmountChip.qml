import QtQuick
import Landslide

// An icon and an amount on a rounded ground.
Panel {
    readonly property alias iconItem: picture
    readonly property alias labelItem: amount

    width: 220
    height: 76
    look: "inset"
    radius: height / 2

    Picture { id: picture; x: 6; anchors.verticalCenter: parent.verticalCenter; width: parent.height - 8; height: width }
    Label {
        id: amount

        x: picture.visible ? parent.height + 2 : 20
        width: parent.width - x - 14
        height: parent.height
        look: "number"
        font.pixelSize: Theme.bodySize
        centered: true
    }
}
