import QtQuick
import Landslide
import "parts"

EntryRow {
    id: row

    scoreWidth: 220

    Driver {
        type: "ProgressionLeaderboardEntryGridItem"
        property Item levelLabel: level
        property Item completionTimeLabel: time
    }

    Column {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width

        ScoreLine { id: level; major: true; light: row.own }
        ScoreLine { id: time; light: row.own }
    }
}
