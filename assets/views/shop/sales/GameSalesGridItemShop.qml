import QtQuick
import Landslide

Panel {
    id: row

    width: 900
    height: 220
    radius: 17

    Driver {
        type: "GameSalesGridItemShop"
        property Item gridItemLayout: highlights
        property string highlightTemplate: "GameSalesHighlight"
        property Item shopLabel: go.labelItem
    }

    Strip { id: highlights; x: Theme.gap; y: 16; spacing: Theme.gap }
    Button { id: go; objectName: "shopButton"; anchors { right: parent.right; margins: Theme.gap; verticalCenter: parent.verticalCenter } handler: "OnShopClick" }
}
