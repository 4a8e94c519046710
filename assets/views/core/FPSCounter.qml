import QtQuick
import Landslide

Label {
    z: 1000
    look: "number"
    font.pixelSize: parent.height / 50

    Rectangle {
        anchors.fill: parent
        z: -1
        color: Theme.cream
    }
}
