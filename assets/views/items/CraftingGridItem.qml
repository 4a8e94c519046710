import QtQuick
import Landslide

Panel {
    id: row

    width: parent ? parent.width : 0
    height: Theme.landscape ? 220 : 270

    Driver {
        type: "CraftingGridItem"
        property Item componentsPanel: components
        property string costGridItemTemplate: "CostGridItem"
        property Item costGridItemLayout: costs
        property string rewardGridItemTemplate: "RewardGridItem"
        property Item rewardGridItemLayout: rewards
        property Item lockedPanel: locked
        property Item lockedLabel: reasons
        property Item titleLabel: title
        property Item descriptionLabel: description
        property Item craftAmountLabel: amount
        property Item craftButton: craft
    }

    Label { id: title; x: 30; y: 16; width: craft.x - x - Theme.gap; height: 60; look: "heading" }
    Label {
        id: description

        anchors { left: title.left; right: title.right; top: title.bottom; bottom: components.top; bottomMargin: 6 }
        look: "small"
        color: Theme.slate
        wrap: true
        verticalAlignment: Text.AlignTop
        fontSizeMode: Text.Fit
    }

    Strip {
        id: components

        x: title.x
        y: row.height - 102
        spacing: 8
        align: "center"

        Tiles { id: costs; width: columns * (cellWidth + spacing) - spacing; columns: 1; cellWidth: 190; spacing: 8 }
        Picture { width: 48; height: 48; sprite: "icon_arrow_right" }
        Strip { id: rewards; cellWidth: 190; spacing: 8 }
    }

    Panel {
        id: locked

        x: title.x
        y: components.y
        width: title.width
        height: 80
        look: "inset"
        visible: false

        Picture { x: 14; anchors.verticalCenter: parent.verticalCenter; width: 56; height: width; sprite: "icon_lock" }
        Label {
            id: reasons

            anchors { fill: parent; margins: 4; leftMargin: 84 }
            look: "small"
            wrap: true
            fontSizeMode: Text.Fit
        }
    }

    Label { id: amount; anchors { left: craft.left; right: craft.right; bottom: craft.top; top: title.top } look: "number"; centered: true }
    Button {
        id: craft

        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.gap }
        width: 210
        look: "money"
        key: "crafting_make"
        handler: "OnCraftClick"
    }
}
