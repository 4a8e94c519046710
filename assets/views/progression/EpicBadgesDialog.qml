import QtQuick
import Landslide

PanelWindow {
    icon: "badge_epic_3"
    accent: Theme.shade(Theme.epic)

    Driver {
        type: "EpicBadgesDialog"
        property Item inventoryLayout: badge
        property string inventoryGridItemTemplate: "InventoryGridItem"
        property Item milestoneLayout: milestone
        property string milestoneGridItemTemplate: "EpicBadgesMilestoneGridItem"
        property Item progressInfo: bonus
        property Item progressLayout: track
        property string progressGridItemTemplate: "EpicBadgesProgressGridItem"
        property Item currentEventTab: current
        property Item currentEventIcon: current.iconItem
        property Item pastEventTab: past
        property Item pastEventIcon: past.iconItem
    }

    // The badge and the next milestone stand side by side, above the track in portrait and left of it in landscape.
    Item {
        id: summary

        x: 10
        y: 10
        width: Theme.landscape ? 800 : parent.width - 2 * x
        height: Theme.landscape ? tabs.y - y - Theme.gap : 420

        Tiles { id: badge; width: Theme.landscape ? 320 : 360; columns: 1; cellHeight: Theme.landscape ? 420 : summary.height }
        Tiles { id: milestone; x: badge.width + Theme.gap; width: summary.width - x; columns: 1; cellHeight: badge.cellHeight }
    }

    Panel {
        id: banner

        x: summary.x
        y: summary.y + badge.cellHeight + Theme.gap
        width: summary.width
        height: Theme.landscape ? summary.y + summary.height - y : 150
        look: "dark"

        Label { id: bonus; anchors { fill: parent; margins: 16 } light: true; centered: true; wrap: true; fontSizeMode: Text.Fit }
    }

    Panel {
        x: Theme.landscape ? summary.x + summary.width + Theme.gap : summary.x
        y: Theme.landscape ? summary.y : banner.y + banner.height + Theme.gap
        width: parent.width - x - summary.x
        height: (Theme.landscape ? parent.height : tabs.y - Theme.gap) - y
        look: "inset"

        ScrollView {
            id: list

            anchors.fill: parent

            Tiles { id: track; width: list.width; padding: 12; spacing: 10; columns: 4; cellHeight: (list.height - 44) / 3 }
        }
    }

    TabRow {
        id: tabs

        x: summary.x
        y: parent.height - cellHeight
        width: summary.width
        cellHeight: Theme.touch

        Button { id: past; look: "quiet"; icon: "feature_live_event"; key: "epic_badges_last_event"; handler: "OnShowLastEventClick" }
        Button { id: current; icon: "feature_live_event"; key: "epic_badges_current_event"; handler: "OnCurrentEventClicked" }
    }
}
