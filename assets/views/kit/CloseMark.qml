import QtQuick
import Landslide

// The face of a close button.
Rectangle {
    id: mark

    height: width
    radius: width / 2
    color: Theme.red
    border.color: Theme.ink
    border.width: Theme.outline

    Repeater {
        model: [45, -45]

        Rectangle {
            required property int modelData

            anchors.centerIn: parent
            width: mark.width * 0.56
            height: mark.width * 0.14
            radius: height / 2
            rotation: modelData
            antialiasing: true
            color: Theme.white
        }
    }
}
