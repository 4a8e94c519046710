import QtQuick
import Landslide

// The seat that the candidate holds, and the levels around it.
Panel {
    id: panel

    height: seat.height + window.height + 22
    look: "dark"
    visible: false

    Driver {
        type: "CandidateProgressPanel"
        property Item currentSeatText: seat
        property Item gridLayout: nodes
        property string gridItemTemplate: "CandidateProgressGridItem"
    }

    Picture {
        id: emblem

        x: 16
        y: 14
        width: seat.height - 12
        height: width
    }
    Item { Driver { type: "PartyBackgroundPanel"; property Item backgroundPartyIcon: emblem } }
    Label {
        id: seat

        x: height + 14
        y: 8
        width: panel.width - 2 * x
        height: Theme.landscape ? 76 : 96
        look: "title"
        color: Theme.gold
        centered: true
        onMarkupChanged: promotion.restart()

        NumberAnimation on scale { id: promotion; from: 1.35; to: 1; duration: 400; easing.type: Easing.OutBack }
    }
    Item {
        id: window

        x: 20
        y: seat.y + seat.height
        width: panel.width - 2 * x
        height: Theme.landscape ? 72 : 104
        clip: true

        Strip { id: nodes; x: 8; spacing: 0; cellWidth: Math.floor(window.width / 7); cellHeight: window.height }
    }
}
