import QtQuick
import Landslide

// A hand that keeps poking at the centre of its parent, or beside it at one end.
Item {
    id: pointer

    // Degrees clockwise from pointing straight up.
    property real angle
    // At the parent's left end, coming from the left, so that the hand and its ring leave its label clear.
    property bool beside: false
    // From the right instead, for a parent near the left edge of the stage. Set by the game.
    property bool mirrored: false
    readonly property real reach: parent ? Math.min(parent.width / 2, 30) : 0

    x: !parent ? 0 : !beside ? parent.width / 2 : mirrored ? parent.width - reach : reach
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

        rotation: pointer.angle
        transform: Scale { xScale: pointer.beside && pointer.mirrored ? -1 : 1 }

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
