import QtQuick
import Landslide

// A small tag on a row. It keeps to the size of its text.
Rectangle {
    property alias key: label.key
    property alias icon: picture.sprite
    readonly property alias labelItem: label

    width: label.x + label.width + 16
    height: 50
    radius: height / 2
    color: Theme.ink
    border.color: Theme.ink
    border.width: 4
    visible: false

    Picture { id: picture; x: 6; y: 5; width: sprite ? 40 : 0; height: 40 }
    Label { id: label; x: picture.width + 14; height: parent.height; look: "number"; font.pixelSize: 28; color: Theme.white }
}
