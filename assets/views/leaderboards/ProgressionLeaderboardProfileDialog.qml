import QtQuick
import Landslide
import "parts"

ProfileWindow {
    id: dialog

    icon: "feature_leaderboard"
    titleKey: "leaderboard_title"
    rowTemplate: "ProgressionLeaderboardEntryGridItem"
    buttons: [
        Button { objectName: "tiersButton"; key: "leaderboard_tiers_button"; look: "gold"; handler: "OnViewTiersClick" },
        Button { objectName: "globalButton"; key: "leaderboard_global_button"; handler: "OnGlobalLeaderboardClick" }
    ]

    Driver {
        type: "ProgressionLeaderboardProfileDialog"
        property Item profileBackground: dialog.backdropItem
        property Item tierIcon: dialog.emblemItem
        property Item tierLabel: dialog.captionItem
        property Item levelLabel: level.labelItem
        property Item completionTimeLabel: time.labelItem
    }

    Strip {
        anchors.centerIn: parent
        spacing: 12

        Chip { id: level; width: Theme.landscape ? 250 : 380; icon: "icon_star"; pale: true }
        Chip { id: time; width: Theme.landscape ? 290 : 420; icon: "icon_clock"; pale: true; visible: labelItem.markup !== "" }
    }
}
