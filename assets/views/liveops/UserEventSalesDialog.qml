import QtQuick
import Landslide

PanelWindow {
    icon: "icon_gift"
    accent: Theme.epic
    titleKey: "UserEventSalesDialog"

    Driver {
        type: "UserEventSalesDialog"
        property Item salesContainer: rows
        property Item imagePanel: banner
        property Item textDescription: description
        property Item textPremium: gold.labelItem
        property string dynamicSalePrefab: "UserEventDynamicSaleGridItem"
        property string tierSalePrefab: "UserEventTierSaleGridItem"
    }

    Panel {
        id: header

        width: parent.width
        height: Theme.landscape ? 110 : 170
        look: "dark"

        Picture { id: banner; anchors { fill: parent; margins: 10 } mode: "crop"; opacity: 0.25 }
        Label { id: description; x: 30; width: gold.x - 2 * x; height: header.height; light: true; wrap: true }
        Chip { id: gold; anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter } icon: "resource_premium" }
    }

    ScrollView {
        id: scroll

        anchors { fill: parent; topMargin: header.height + Theme.gap }

        Stack { id: rows; width: scroll.width; spacing: 16; align: "fill" }
    }
}
