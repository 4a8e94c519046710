import QtQuick
import Landslide
import "parts"

SaleCard {
    id: row

    height: headHeight + (rungs.visible ? rungs.height + 20 : 0)
    buttonItem.look: "quiet"

    Driver {
        type: "UserEventTierSaleGridItem"
        property Item saleItemsContainer: rungs
        property string tierSaleItemPrefab: "UserEventTierSaleItemGridItem"
    }

    Stack { id: rungs; x: 20; y: row.headHeight; width: row.width - 2 * x; spacing: 10; align: "fill" }
}
