import QtQuick
import Landslide

Item {
    property alias size: words.font.pixelSize

    x: parent ? parent.width / 2 : 0
    y: parent ? parent.height / 2 : 0

    Driver { type: "UIFlyUp"; property Item textLabel: words; property Item icon: picture; property Item containerTransform: flyer }

    Item {
        id: flyer

        Label { id: words; anchors.centerIn: parent; look: "number"; outlined: true }
        Picture { id: picture; anchors.right: words.left; anchors.verticalCenter: parent.verticalCenter; width: words.height; height: width }
    }
}
