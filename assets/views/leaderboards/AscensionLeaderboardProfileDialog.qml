import QtQuick
import Landslide
import "parts"

ProfileWindow {
    icon: "icon_crown"
    accent: Theme.shade(Theme.epic)
    titleKey: "ascension_leaderboard_title"
    rowTemplate: "AscensionLeaderboardEntryGridItem"
    emblemItem.sprite: "feature_ascend"
    captionItem.key: "ascension_leaderboard_caption"
    buttons: Button { objectName: "globalButton"; key: "leaderboard_global_button"; handler: "OnGlobalLeaderboardClick" }

    Driver {
        type: "AscensionLeaderboardProfileDialog"
        property Item scorePanel: score
        property Item ascensionTimeLabel: clock
    }

    Row {
        id: score

        width: parent.width

        Driver {
            type: "AscensionLeaderboardScorePanel"
            property Item ascensionLevelLabel: ascensions
            property Item progressionLevelLabel: level
            property Item completionTimeLabel: time
        }

        Label { id: ascensions; width: score.width * 0.3; look: "small"; light: true; centered: true }
        Label { id: level; width: score.width * 0.3; look: "small"; light: true; centered: true }
        Label { id: time; width: score.width * 0.4; look: "small"; light: true; centered: true }
    }

    Label { id: clock; anchors.bottom: parent.bottom; width: parent.width; look: "small"; color: Theme.sky; centered: true }
}
