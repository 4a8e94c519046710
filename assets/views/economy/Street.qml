import QtQuick
import Landslide
import "parts"

Storey {
    id: street

    readonly property real facade: 302 * roomScale

    height: Theme.landscape ? facade + 84 : 420 * roomScale

    // In landscape the backdrop's own pavement runs on in front of the lobby.
    Item {
        width: street.roomWidth
        height: Theme.landscape ? street.facade : street.height
        clip: Theme.landscape

        Picture { width: parent.width; height: 420 * street.roomScale; sprite: "building_street_" + street.world }
    }

    Puppet {
        id: passer

        readonly property real margin: Theme.landscape ? 600 : 200

        y: street.facade + 30 - height
        width: height * 2 / 3
        height: 180 * street.roomScale
        skin: ({ moon: "moon_walker_local", cove: "cove_walker_deckhand" })[street.world] ?? "walker_undecided"
        animation: "walking"

        NumberAnimation on x {
            from: -passer.margin
            to: street.width + passer.margin
            duration: Theme.landscape ? 30000 : 16000
            loops: Animation.Infinite
            running: street.visible && Stage.shown
        }
    }
}
