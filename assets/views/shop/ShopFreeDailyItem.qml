import QtQuick
import Landslide
import "parts"

CountdownCard {
    id: card

    Driver {
        type: "ShopFreeDailyItem"
        property Item redDotPlaceholder: dot
    }

    Item { id: dot; anchors.fill: card.buyItem }
}
