import QtQuick
import Landslide
import "parts"

GlobalWindow {
    icon: "icon_crown"
    accent: Theme.shade(Theme.epic)
    rowTemplate: "AscensionLeaderboardEntryGridItem"

    Driver { type: "AscensionLeaderboardGlobalDialog" }
}
