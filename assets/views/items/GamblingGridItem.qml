import QtQuick
import Landslide

Panel {
    id: row

    width: parent ? parent.width : 0
    height: Theme.landscape ? 200 : 310

    Driver {
        type: "GamblingGridItem"
        property Item componentsPanel: components
        property string costGridItemTemplate: "CostGridItem"
        property Item costGridItemLayout: costs
        property string rewardGridItemTemplate: "GamblingPrize"
        property Item rewardGridItemLayout: rewards
        property Item titleLabel: title
        property Item craftAmountLabel: amount
        property Item craftButton: play
        property Item textFlyUpHolder: plinth
        property Item icon: picture
        property Item probability1: jackpot
        property Item probability2: second
        property Item probability3: third
    }

    Panel {
        id: plinth

        x: 20
        y: 20
        z: 1
        width: 160
        height: width
        look: "inset"

        Picture { id: picture; anchors { fill: parent; margins: 10 } }
    }

    Label { id: title; x: 204; y: 16; width: Theme.landscape ? 520 : play.x - x; height: 60; look: "heading" }

    Stack {
        x: Theme.landscape ? 800 : title.x
        y: Theme.landscape ? (row.height - height) / 2 : 78
        spacing: Theme.landscape ? 10 : 0

        Label { id: jackpot; look: "small"; font.weight: Font.Black; color: Theme.shade(Theme.epic) }
        Label { id: second; look: "small" }
        Label { id: third; look: "small"; color: Theme.slate }
    }

    Strip {
        id: components

        x: title.x
        y: row.height - 98
        spacing: 8
        align: "center"

        Tiles { id: costs; width: columns * (cellWidth + spacing) - spacing; columns: 1; cellWidth: 190; spacing: 8 }
        Picture { width: 48; height: 48; sprite: "icon_arrow_right" }
        Strip { id: rewards; cellWidth: 190; spacing: 8 }
    }

    Label { id: amount; anchors { left: play.left; right: play.right; bottom: play.top; top: title.top } look: "number"; centered: true }
    Button {
        id: play

        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.gap }
        width: 210
        look: "gold"
        key: "gambling_play"
        handler: "OnCraftClick"
    }
}
