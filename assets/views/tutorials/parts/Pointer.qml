import QtQuick
import Landslide

// A hand that keeps poking at the centre of its parent.
Item {
    id: pointer

    // Degrees clockwise from pointing straight up.
    property alias angle: arm.rotation

    x: parent ? parent.width / 2 : 0
    y: parent ? parent.height / 2 : 0
    z: 2

    Driver { type: "TutorialHand" }

    Rectangle {
        anchors.centerIn: parent
        width: 170 - hand.y * 2
        height: width
        radius: width / 2
        color: "transparent"
        border.color: Theme.gold
        border.width: 10
    }

    Item {
        id: arm

        Picture {
            id: hand

            x: -width * 81 / 192
            width: 170
            height: width
            sprite: "icon_pointer"

            SequentialAnimation on y {
                running: pointer.visible
                loops: Animation.Infinite

                NumberAnimation { to: 36; duration: 450; easing.type: Easing.OutQuad }
                NumberAnimation { to: 0; duration: 250; easing.type: Easing.InQuad }
            }
        }
    }
}
