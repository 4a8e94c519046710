import QtQuick
import Landslide

// The cards, over the whole page.
Rectangle {
    id: panel

    readonly property alias titleItem: title
    readonly property alias closeItem: close
    readonly property alias infoItem: info
    readonly property alias scrollItem: scroll
    readonly property alias listItem: cards

    color: Theme.navy
    visible: false

    // A tap must not reach the candidate.
    MouseArea { anchors.fill: parent }
    Label { id: title; x: height; width: panel.width - 2 * x; height: Theme.touch + 8; look: "title"; font.pixelSize: 56; color: Theme.gold; centered: true }
    TouchArea {
        id: info

        width: title.height
        height: width
        pressScale: 0.9
        handler: "ShowPoliticianSummary"

        Picture { anchors.fill: parent; anchors.margins: parent.width * 0.17; sprite: "icon_info" }
    }
    TouchArea {
        id: close

        anchors.right: parent.right
        width: title.height
        height: width
        pressScale: 0.9
        handler: "OnPoliticianPanelCloseClick"

        Driver { type: "BackKeyButton" }
        CloseMark { anchors.centerIn: parent; width: parent.width * 0.66 }
    }
    ScrollView {
        id: scroll

        anchors.fill: parent
        anchors.topMargin: title.height

        Tiles {
            id: cards

            // With only the starters to choose from, they fill the page.
            readonly property real roomyHeight: children.length > 4 ? 0
                : Math.min(760, (scroll.height - padding) / (Theme.landscape ? 1 : 2) - spacing)
            // In landscape a row of fewer than four keeps the width of four and stands in the middle.
            readonly property int across: Theme.landscape ? Math.max(1, Math.min(4, children.length)) : 2

            x: (scroll.width - width) / 2
            width: Theme.landscape ? (scroll.width - 2 * padding + spacing) * across / 4 - spacing + 2 * padding : scroll.width
            columns: across
            padding: Theme.gap
        }
    }
}
