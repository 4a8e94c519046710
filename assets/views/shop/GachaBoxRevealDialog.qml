import QtQuick
import Landslide
import "../politics/parts"

// The box rattles in the middle, bursts open and makes way for what was in it.
Rectangle {
    id: dialog

    property int tileCount: 1
    property real opened: 0
    // Few tiles are large, many are small.
    readonly property int columns: Math.max(1, Math.min(tileCount,
        Theme.landscape ? (tileCount > 21 ? 9 : tileCount > 10 ? 7 : tileCount > 8 ? 5 : 4)
                        : (tileCount > 16 ? 5 : tileCount > 9 ? 4 : tileCount > 4 ? 3 : 2)))
    readonly property int rows: Math.max(1, Math.ceil(tileCount / columns))
    readonly property real tileWidth: Math.floor(Math.min(480, room.width / columns - 30, (room.height / rows - 30) / 1.3))

    anchors.fill: parent
    color: Theme.navy

    Driver {
        type: "GachaBoxRevealDialog"
        property string dialogType: "Popup"
        property bool forceClose: true
        property bool holdsToasts: true
        property Item paddingLayout: spacer
        property string gridItemTemplate: "GachaBoxRevealGridItem"
        property Item gridItemLayout: tiles
        property Item buttonPanel: buttons
        property Item pfxHolder: room
        property Item boxIcon: closed
        property Item openBoxIcon: open
        property Item boxAnimator: animator
        property real openDelay: 0.9
        property real revealDelay: 0.3
        property real closeDelay: 0.5
    }

    TouchArea { objectName: "skipButton"; anchors.fill: parent; handler: "OnAnywhereClick" }
    Rays { anchors.centerIn: box; width: 1100 + 700 * dialog.opened; color: Theme.gold; opacity: 0.45 }
    Item {
        id: box

        readonly property point rest: Theme.landscape ? Qt.point(210, dialog.height / 2) : Qt.point(dialog.width / 2, 330)

        x: dialog.width / 2 + (rest.x - dialog.width / 2) * dialog.opened - width / 2
        y: dialog.height / 2 + (rest.y - dialog.height / 2) * dialog.opened - height / 2
        width: 620 - 290 * dialog.opened
        height: width

        Picture { id: closed; anchors.fill: parent; sprite: "box_common"; opacity: dialog.opened > 0 ? 0 : 1 }
        Picture { id: open; anchors.fill: parent; sprite: "box_common_open"; opacity: 1 - closed.opacity }
    }
    Label { y: Theme.landscape ? 24 : 50; width: dialog.width; key: "gacha_box_reveal_title"; look: "title"; font.pixelSize: 80; color: Theme.gold; outlined: true; centered: true }
    Particles { id: ballots; anchors.centerIn: parent; sprites: ["fx_ballot", "icon_star", "fx_sparkle"]; count: 36; duration: 1.4; speed: 1700; spread: 180; size: 90 }
    Item {
        id: room

        anchors.fill: parent
        anchors.leftMargin: Theme.landscape ? 400 : 30
        anchors.rightMargin: Theme.landscape ? 120 : 30
        anchors.topMargin: Theme.landscape ? 140 : 520
        anchors.bottomMargin: dialog.height - buttons.y + 10

        Stack {
            anchors.centerIn: parent
            spacing: 0

            Item { id: spacer }
            Tiles {
                id: tiles

                width: columns * (cellWidth + spacing) - spacing
                columns: dialog.columns
                spacing: 30
                cellWidth: dialog.tileWidth
                cellHeight: dialog.tileWidth * 1.3
            }
        }
    }
    Item {
        id: buttons

        anchors.horizontalCenter: parent.horizontalCenter
        y: dialog.height - height - (Theme.landscape ? 36 : 70)
        width: 520
        height: Theme.touch
        opacity: dialog.opened

        Button { objectName: "continueButton"; anchors.fill: parent; key: "gacha_box_reveal_continue"; look: "gold"; handler: "OnContinueClick" }
    }
    Rectangle { id: flash; anchors.fill: parent; opacity: 0 }
    Animator {
        id: animator

        Clip {
            name: "rattle"

            NumberAnimation { target: box; property: "scale"; from: 0; to: 1; duration: 260; easing.type: Easing.OutBack }
            ParallelAnimation {
                NumberAnimation { target: box; property: "scale"; to: 1.25; duration: 640; easing.type: Easing.InQuad }
                SequentialAnimation {
                    loops: 5

                    NumberAnimation { target: box; property: "rotation"; to: 9; duration: 64 }
                    NumberAnimation { target: box; property: "rotation"; to: -9; duration: 64 }
                }
            }
        }
        Clip {
            name: "open"

            ScriptAction { script: ballots.play() }
            ParallelAnimation {
                NumberAnimation { target: box; property: "rotation"; to: 0; duration: 100 }
                NumberAnimation { target: box; property: "scale"; to: 1; duration: 300 }
                NumberAnimation { target: flash; property: "opacity"; from: 0.85; to: 0; duration: 350 }
                NumberAnimation { target: dialog; property: "opened"; to: 1; duration: 400; easing.type: Easing.OutCubic }
            }
        }
    }
}
