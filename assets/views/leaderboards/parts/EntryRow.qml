import QtQuick
import Landslide

// A place and a name. Children fill the room for the score, on the right.
Item {
    id: row

    default property alias content: score.data
    property alias scoreWidth: score.width
    readonly property alias scoreItem: score
    readonly property bool own: backing.sprite !== ""

    width: parent ? parent.width : 0
    height: Theme.landscape ? 94 : 102

    Driver {
        property Item background: backing
        property string highlight: "leaderboard_own_row"
        property Item positionIcon: rosette
        property Item positionLabel: place
        property Item nameLabel: name
        property var positionColors: [Theme.gold, Theme.light(Theme.common), Theme.light(Theme.wood)]
    }

    Panel { anchors.fill: parent; radius: 22; border.width: 3; opacity: row.own ? 0 : 1 }
    Picture { id: backing; anchors.fill: parent; mode: "stretch" }
    Picture { id: rosette; anchors.centerIn: place; width: row.height - 4; height: width; sprite: "leaderboard_rosette" }
    Label { id: place; x: 12; width: 116; height: row.height; look: "number"; font.pixelSize: 40; centered: true; light: row.own && !rosette.visible }
    Label { id: name; x: 144; width: score.x - x - 16; height: row.height; plain: true; font.pixelSize: 36 }
    Item { id: score; x: row.width - width - 28; height: row.height }
}
