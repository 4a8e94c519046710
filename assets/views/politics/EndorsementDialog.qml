import QtQuick
import Landslide

PanelWindow {
    icon: "tab_endorsements"
    accent: Theme.shade(Theme.epic)

    Driver {
        type: "EndorsementDialog"
        property Item availablePoints: points.labelItem
        property Item endorsementsContainer: rows
        property string rowTemplate: "EndorsementGridItem"
        property Item modeButton: mode
        property Item expandCollapseButton: fold
    }

    Chip { id: points; anchors.horizontalCenter: parent.horizontalCenter; width: 700; icon: "resource_endorsement" }

    ScrollView {
        id: scroll

        anchors { top: points.bottom; bottom: footer.top; left: parent.left; right: parent.right; topMargin: 14; bottomMargin: 14 }

        Stack { id: rows; width: scroll.width; align: "fill" }
    }

    Tiles {
        id: footer

        anchors.bottom: parent.bottom
        width: parent.width
        columns: 3
        cellHeight: Theme.touch

        Button { objectName: "reclaimButton"; look: "danger"; key: "endorsements_reclaim_all"; handler: "OnReclaimClick" }
        Button {
            id: mode

            property bool offersReset: true

            key: offersReset ? "endorsements_mode_reset" : "endorsements_mode_spend"
            handler: "OnModeClick"
        }
        Button {
            id: fold

            property bool offersExpand: false

            look: "quiet"
            key: offersExpand ? "endorsements_expand" : "endorsements_collapse"
            handler: "OnExpandCollapseClick"
        }
    }
}
