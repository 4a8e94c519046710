import QtQuick
import Landslide

FeatureButton {
    icon: "icon_crown"
    color: Theme.shade(Theme.epic)
    visible: false

    Driver { type: "AscensionLeaderboardButton" }
}
