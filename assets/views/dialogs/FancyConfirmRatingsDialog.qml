import QtQuick
import Landslide
import "parts"

NarratorQuestion {
    Driver { type: "FancyConfirmRatingsDialog" }

    Item {
        height: stars.height

        Row {
            id: stars

            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12

            Repeater {
                model: 5

                Picture { width: 96; height: width; sprite: "icon_star" }
            }
        }
    }
}
