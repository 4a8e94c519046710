import QtQuick
import Landslide

// A picture in a rounded frame.
Item {
    property alias sprite: picture.sprite
    readonly property alias pictureItem: picture

    Picture { id: picture; anchors.fill: parent; anchors.margins: 5; mode: "stretch" }
    Rectangle { anchors.fill: parent; radius: 17; color: "transparent"; border.color: Theme.ink; border.width: 6 }
}
