import QtQuick
import Landslide

// The root of a dialog that the narrator speaks. Its children form a column in the speech bubble.
Item {
    id: dialog

    default property alias rows: column.data
    readonly property alias narratorItem: narrator
    readonly property alias bubbleItem: bubble

    anchors.fill: parent

    Driver {
        property string dialogType: "Popup"
        property Item messageContainer: bubble
    }

    Picture { anchors.centerIn: narrator; width: 1100; height: width; sprite: "fx_glow"; color: Theme.gold; opacity: 0.3 }

    Item {
        id: narrator

        x: dialog.width / 2 - (Theme.landscape ? 850 : 520)
        y: dialog.height - height + 40
        width: height * 2 / 3
        height: Theme.landscape ? 900 : 840

        Driver { type: "NarratorPanel" }
    }

    Item {
        id: bubble

        x: Theme.landscape ? narrator.x + narrator.width + 40 : (dialog.width - width) / 2
        y: Theme.landscape ? (dialog.height - height) / 2 : narrator.y - height - 10
        width: Theme.landscape ? 1000 : 980
        height: Math.max(column.height, 140) + 2 * column.x
        transformOrigin: Theme.landscape ? Item.Left : Item.BottomLeft

        // How far the game has moved the bubble up from its place, out of the way of what she speaks of.
        property real lift: 0
        // Her face, in the bubble's own units, where the tail points: in portrait it stands over her head.
        readonly property point face: Qt.point(narrator.x + narrator.width / 2 - x, narrator.y + narrator.height * 0.4 - y + lift)

        // A tap beside an answer must not reach the dimmer, which would close the question.
        MouseArea { anchors.fill: parent }

        Rectangle {
            id: tail

            objectName: "tail"
            // Along the edge towards her, short of the rounded corners.
            x: Theme.landscape ? -30 : Math.max(card.radius, Math.min(bubble.width - card.radius - width, bubble.face.x - width / 2))
            y: Theme.landscape ? Math.max(card.radius, Math.min(bubble.height - card.radius - height, bubble.face.y - height / 2))
                               : bubble.height - 46
            width: 76
            height: 76
            radius: 8
            rotation: 45
            antialiasing: true
            color: Theme.cream
            border.color: Theme.ink
            border.width: card.border.width
        }

        Panel { id: card; anchors.fill: parent; radius: 52; color: Theme.cream; border.width: Theme.outline + 1 }
        Rectangle { anchors.fill: tail; anchors.margins: card.border.width; rotation: 45; antialiasing: true; color: Theme.cream }
        Stack { id: column; x: 48; anchors.verticalCenter: parent.verticalCenter; width: bubble.width - 2 * x; align: "fill" }
    }
}
