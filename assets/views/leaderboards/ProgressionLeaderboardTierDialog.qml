import QtQuick
import Landslide

PanelWindow {
    icon: "feature_leaderboard"
    titleKey: "leaderboard_tiers_title"

    Driver {
        type: "ProgressionLeaderboardTierDialog"
        property string gridItemTemplate: "ProgressionLeaderboardTierGridItem"
        property Item gridItemLayout: tiers
        property Item infoPanel: info
        property Item infoLabel: infoText
    }

    Panel {
        id: info

        width: parent.width
        height: infoText.height + 2 * infoText.y
        look: "inset"

        Label { id: infoText; x: 24; y: 16; width: info.width - 2 * x; look: "small"; wrap: true; centered: true }
    }

    ScrollView {
        id: list

        anchors { fill: parent; topMargin: info.visible ? info.height + Theme.gap : 0 }

        Tiles { id: tiers; width: list.width; columns: Theme.landscape ? 2 : 1; cellHeight: Theme.landscape ? (info.visible ? 228 : 252) : (info.visible ? 236 : 216) }
    }
}
