import QtQuick
import Landslide

Panel {
    id: rung

    height: Theme.touch + 28
    look: "inset"

    Driver {
        type: "UserEventTierSaleItemGridItem"
        property Item buttonBuy: buy
        property Item textButton: buy.labelItem
        property Item imageResourceType: buy.iconItem
        property Item textTier: tier
        property Item textPrereqs: needs
        property Item textDescription: description
        property Item imageTick: tick
    }

    Label { id: tier; x: 24; y: 14; height: 50; look: "number"; font.pixelSize: Theme.bodySize }
    Label { id: needs; x: tier.x + tier.width + Theme.gap; y: tier.y; height: tier.height; look: "small"; color: Theme.slate }
    Label { id: description; x: tier.x; y: 62; width: buy.x - 2 * x; height: rung.height - y - 14 }
    Button { id: buy; anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter } width: 240; look: "money"; handler: "OnClick" }
    Picture { id: tick; anchors { fill: buy; margins: 8 } sprite: "icon_check" }
}
