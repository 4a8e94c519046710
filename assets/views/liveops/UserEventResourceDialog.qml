import QtQuick
import Landslide

PanelWindow {
    icon: "feature_inventory"
    windowHeight: 1080

    Driver {
        type: "UserEventResourceDialog"
        property string eventResourceGridItemPrefab: "UserEventResourceGridItem"
        property Item eventResourceGridItemLayout: rows
        property Item collectButton: collect
        property Item collectIcon: collect.iconItem
        property Item collectLabel: collect.labelItem
        absent: ["generationIcon"]
    }

    ScrollView {
        id: scroll

        anchors { fill: parent; bottomMargin: buttons.height + Theme.gap }

        Stack { id: rows; width: scroll.width; spacing: 16; align: "fill" }
    }

    Strip {
        id: buttons

        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }

        Button { objectName: "exchangeButton"; width: 440; icon: "feature_crafting"; key: "event_resources_exchange"; handler: "OnExchangeButtonPressed" }
        Button { id: collect; width: 480; look: "money"; icon: "resource_event"; handler: "OnCollectClick" }
    }
}
