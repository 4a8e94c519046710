import QtQuick
import Landslide

// Points up the building, to the floors that a side has opened. It stands on the pavement beside the lobby's door,
// where a player who has never scrolled is looking, so that it hides no floor's name or price.
Item {
    // In portrait the building is as wide as the page, up to the design's width, and centred on it.
    readonly property real lobby: Math.min(parent.width, 1080)
    readonly property real streetScale: Theme.landscape ? 0.77 : lobby / 1080

    // In landscape the lobby is the left part of a building 1460 wide, centred on the page.
    x: Theme.landscape ? parent.width / 2 - 286 : (parent.width + lobby) / 2 - width - 24
    y: parent.height - height - (Theme.landscape ? 50 : 86 * streetScale)
    width: 250 + guide.width
    height: 230 * streetScale

    Panel {
        y: 0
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

    Puppet { id: guide; x: parent.width - width; width: height * 2 / 3; height: parent.height; skin: "walker_builder"; flipped: true }
}
