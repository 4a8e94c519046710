import QtQuick
import Landslide
import "parts"

EntryRow {
    id: row

    scoreWidth: 320

    Driver { type: "AscensionLeaderboardEntryGridItem"; property Item scorePanel: score }

    Item {
        id: score

        anchors.fill: parent

        Driver {
            type: "AscensionLeaderboardScorePanel"
            property Item ascensionLevelLabel: ascensions
            property Item progressionLevelLabel: level
            property Item completionTimeLabel: time
        }

        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: score.width

            ScoreLine { id: ascensions; major: true; light: row.own }
            Row {
                anchors.right: parent.right
                spacing: 8

                Label { id: level; font.pixelSize: 28; light: row.own; rightPadding: 10 }
                Picture { width: 32; height: 34; sprite: "icon_clock" }
                Label { id: time; font.pixelSize: 28; light: row.own; plain: true }
            }
        }
    }
}
