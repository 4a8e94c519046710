import QtQuick
import Landslide
import "parts"

SaleCard {
    id: row

    buttonItem.look: "money"

    Driver {
        type: "UserEventDynamicSaleGridItem"
        property Item imageTick: tick
        property Item imageResourceIcon: row.buttonItem.iconItem
    }

    Picture { id: tick; anchors.fill: row.buttonItem; sprite: "icon_check" }
}
