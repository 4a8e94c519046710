import QtQuick
import Landslide

// Points up the building, to the floors that a side has opened.
Item {
    x: Theme.landscape ? 380 : 300
    y: 0
    width: 400
    height: 250

    Panel {
        y: 40
        width: 260
        height: 150
        opacity: guide.animation === "fade_out" ? 0 : 1

        Picture {
            x: 14
            width: 64
            height: 64
            sprite: "icon_arrow_up"

            SequentialAnimation on y {
                loops: Animation.Infinite
                running: visible && Stage.shown

                NumberAnimation { from: 56; to: 26; duration: 450; easing.type: Easing.OutQuad }
                NumberAnimation { to: 56; duration: 450; easing.type: Easing.InQuad }
            }
        }
        Label { x: 84; width: 164; height: parent.height; key: "investments_swipe_hint"; look: "small"; wrap: true }

        Behavior on opacity { NumberAnimation { duration: 300 } }
    }

    Puppet { id: guide; x: 240; width: 160; height: 240; skin: "walker_builder"; flipped: true }
}
