import QtQuick
import Landslide
import "parts"

GlobalWindow {
    icon: "feature_leaderboard"
    rowTemplate: "ProgressionLeaderboardEntryGridItem"

    Driver { type: "ProgressionLeaderboardGlobalDialog" }
}
