import QtQuick
import Landslide

PanelWindow {
    icon: "feature_inventory"

    Driver {
        type: "InventoryDialog"
        property string gridItemTemplate: "InventoryGridItem"
        property Item gridItemLayout: cells
    }

    Label { id: intro; width: parent.width; key: "inventory_intro"; color: Theme.slate; centered: true }
    ScrollView {
        id: list

        anchors { fill: parent; topMargin: intro.height + 8 }

        Tiles { id: cells; width: list.width; padding: 14; columns: Theme.landscape ? 4 : 2; cellHeight: Theme.landscape ? 368 : 430 }
    }
}
