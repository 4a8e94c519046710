import QtQuick
import Landslide

Label {
    z: 1000
    look: "number"
    // A fiftieth of the height, in whole pixels rounded down: an int property alone would round to nearest.
    font.pixelSize: Math.floor(parent.height / 50)

    Rectangle {
        anchors.fill: parent
        z: -1
        color: Theme.cream
    }
}
