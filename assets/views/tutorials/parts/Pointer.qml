import QtQuick
import Landslide

// A hand that keeps poking at the centre of its parent, or at one end of it.
Item {
    id: pointer

    // Degrees clockwise from pointing straight up. The game may turn it, so that the hand covers no text.
    property real angle
    // At one end of the parent, so that the hand and its ring leave its label clear.
    property bool beside: false
    // Which end it pokes at: -1 the left, 1 the right, 0 the middle. Set by the game, with the angle.
    property int end: beside ? -1 : 0
    readonly property real reach: parent ? Math.min(parent.width / 2, 30) : 0
    // The ring at its widest: no wider than its target, so that it lies on the target and the text beside stays clear.
    // The game narrows it to the room that the target's label leaves at its end.
    property real ringRoom: parent ? Math.min(170, parent.width, parent.height) : 170

    x: !parent ? 0 : end === 0 ? parent.width / 2 : end > 0 ? parent.width - reach : reach
    y: parent ? parent.height / 2 : 0
    z: 2

    Driver { type: "TutorialHand" }

    Rectangle {
        objectName: "ring"
        anchors.centerIn: parent
        // Pulled in from the target's end, as far as it must be to stay inside.
        anchors.horizontalCenterOffset: !pointer.parent ? 0
            : Math.max(width / 2, Math.min(pointer.parent.width - width / 2, pointer.x)) - pointer.x
        width: pointer.ringRoom * (170 - hand.y * 2) / 170
        height: width
        radius: width / 2
        color: "transparent"
        border.color: Theme.gold
        border.width: 10
    }

    Item {
        id: arm

        rotation: pointer.angle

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
