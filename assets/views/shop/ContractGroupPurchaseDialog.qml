import QtQuick
import Landslide

PanelWindow {
    icon: "feature_contract_shop"
    titleKey: "ContractShopTitle"

    Driver {
        type: "ContractGroupPurchaseDialog"
        property Item resourceIcon: balance.iconItem
        property Item resourceAmountLabel: balance.labelItem
        property Item panelInfoLabel: info
        property string gridItemTemplate: "ContractGroupPurchaseGridItem"
        property Item gridItemLayout: rows
    }

    Panel {
        id: header

        width: parent.width
        height: Theme.landscape ? 110 : 170
        look: "dark"

        Label { id: info; x: 30; y: 10; width: balance.x - x - Theme.gap; height: parent.height - 2 * y; look: "small"; light: true; wrap: true }
        Chip { id: balance; anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter } icon: "resource_contract" }
    }

    ScrollView {
        id: list

        anchors { fill: parent; topMargin: header.height + 16 }

        Tiles { id: rows; width: list.width; columns: Theme.landscape ? 2 : 1; spacing: 16; cellHeight: Theme.landscape ? 210 : 240 }
    }
}
