import QtQuick
import Landslide

Rectangle {
    property alias key: word.key

    width: word.implicitWidth + 28
    height: 36
    radius: 18
    border.color: Theme.ink
    border.width: 3

    Label { id: word; anchors.centerIn: parent; look: "number"; font.pixelSize: 22; color: Theme.white }
}
