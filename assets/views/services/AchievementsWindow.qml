import QtQuick
import Landslide
import Landslide.Stage
import "parts"

ServiceSheet {
    id: window

    property var unlocked: []

    titleKey: "games_service_title"
    noteKey: "games_service_local_note"
    icon: "feature_achievements"

    Label { key: "games_service_empty"; centered: true; wrap: true; visible: window.unlocked.length === 0 }

    ScrollView {
        height: Math.min(list.height, Theme.landscape ? 620 : 1100)
        visible: window.unlocked.length > 0

        Tiles {
            id: list

            width: window.contentWidth
            columns: Theme.landscape ? 2 : 1
            spacing: Theme.gap
            cellHeight: Theme.touch

            Repeater {
                model: window.unlocked

                Panel {
                    Picture { id: medal; x: Theme.gap; y: 14; width: height; height: parent.height - 28; sprite: "medal_1" }

                    Label {
                        anchors { left: medal.right; right: parent.right; margins: Theme.gap; verticalCenter: parent.verticalCenter }
                        key: "PlatformAchievement_" + modelData
                        look: "heading"
                    }
                }
            }
        }
    }

    Driver { type: "AchievementsWindow" }
}
