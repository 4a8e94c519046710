import QtQuick
import Landslide

PanelWindow {
    // The game picks the emblem for trophies, secret upgrades or an event's achievements.
    icon: emblem.sprite

    Driver {
        type: "TrophiesDialog"
        property Item trophyIcon: emblem
        property Item trophyCount: count
        property Item premiumCurrencyContainer: gold
        property Item premiumCurrencyAmount: gold.labelItem
        property Item tabFrame: eventTab
        property Item currentEventIcon: eventTab.iconItem
        property string trophiesGridItemTemplate: "TrophiesGridItem"
        property Item trophiesGridItemLayout: rows
    }

    Panel {
        id: header

        x: 14
        width: parent.width - 2 * x
        height: Theme.landscape ? 116 : 160
        look: "dark"

        Picture { id: emblem; x: 20; y: 12; width: height; height: parent.height - 2 * y }
        Label { id: count; x: emblem.width + 40; width: eventTab.x - x; height: parent.height; look: "heading"; light: true }
        Chip { id: gold; anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter } icon: "resource_premium" }
        Button {
            id: eventTab

            anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
            width: 290
            icon: "feature_live_event"
            key: "trophies_event_tab"
            handler: "OnCurrentEventClicked"
            visible: false
        }
    }

    ScrollView {
        id: list

        anchors { fill: parent; topMargin: header.height + 8 }

        Tiles { id: rows; width: list.width; padding: 14; spacing: 16; columns: Theme.landscape ? 2 : 1; cellHeight: Theme.landscape ? 206 : 244 }
    }
}
