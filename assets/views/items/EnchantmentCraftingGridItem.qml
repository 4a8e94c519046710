import QtQuick
import Landslide

Panel {
    id: row

    width: parent ? parent.width : 0
    height: Theme.landscape ? 230 : 300
    color: Theme.mix(Theme.white, Theme.gold, 0.3)

    Driver {
        type: "EnchantmentCraftingGridItem"
        property Item equipedItemLevel: level
        property Item textLevelAnimator: pulse
        property Item componentsPanel: components
        property Item infoPanel: info
        property Item noEquippedPanel: bare
        property string costGridItemTemplate: "CostGridItem"
        property Item costGridItemLayout: costs
        property string rewardGridItemTemplate: "EnchantmentRewardGridItem"
        property Item rewardGridItemLayout: rewards
        property Item itemTitleLabel: name
        property Item descriptionLabel: description
        property Item craftButton: levelUp
    }

    Item {
        id: info

        anchors.fill: parent

        Label { id: name; x: 110; y: 24; width: levelUp.x - x; height: 60; look: "heading" }
        Label { id: description; x: 30; y: Theme.landscape ? 88 : 104; width: levelUp.x - x - Theme.gap; look: "small"; color: Theme.slate; wrap: true }
        Animator {
            id: pulse

            anchors { left: levelUp.left; right: levelUp.right; top: parent.top; bottom: levelUp.top }

            Label { id: level; anchors.fill: parent; look: "number"; centered: true }
            Clip {
                name: "EnchantmentCraftingLevelText"
                NumberAnimation { target: level; property: "scale"; from: 1.6; to: 1; duration: 400; easing.type: Easing.OutBack }
            }
        }
        Button {
            id: levelUp

            anchors { right: parent.right; bottom: parent.bottom; margins: Theme.gap }
            width: 260
            look: "money"
            key: "level_up"
            handler: "OnCraftClick"
        }
    }

    Strip {
        id: components

        x: 30
        y: row.height - 98
        spacing: 8
        align: "center"

        Strip { id: costs; cellWidth: 190; spacing: 8 }
        Picture { width: 48; height: 48; sprite: "icon_arrow_right" }
        Strip { id: rewards }
    }

    Item {
        id: bare

        anchors.fill: parent

        Label { x: name.x; y: name.y; width: name.width; height: 60; look: "heading"; key: "enchantmentcrafting_title" }
        Label { x: 30; y: 120; width: description.width; wrap: true; key: "notequipped_label" }
        Button {
            objectName: "chooseButton"
            anchors { right: parent.right; bottom: parent.bottom; margins: Theme.gap }
            width: 260
            key: "notequipped_button"
            handler: "OpenEnchantmentWindow"
        }
    }

    TouchArea {
        width: Theme.touch
        height: width
        handler: "InfoButtonClicked"

        Picture { x: 28; y: 24; width: 60; height: width; sprite: "icon_info" }
    }
}
