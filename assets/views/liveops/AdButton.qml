import QtQuick
import Landslide
import "parts"

TouchArea {
    width: Theme.landscape ? 250 : 224
    height: Theme.touch
    pressScale: 0.94
    handler: "OnClick"

    Driver {
        type: "AdButton"
        property Item iconImage: picture
        property string iconImageSp: "feature_ad_bonus"
        property string iconImageBonusSp: "object_television"
        property Item timerText: time
        property Item animator: beckoner
        absent: ["icon", "label"]
    }

    Panel {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: Math.min(parent.height, 92)
        color: beckoner.current ? Theme.gold : Theme.light(Theme.money)

        Beckoner {
            id: beckoner

            x: 10
            y: 8
            width: parent.height - 2 * y
            height: width

            Picture { id: picture; anchors.fill: parent; sprite: "feature_ad_bonus" }
        }
        Label {
            id: time

            anchors { fill: parent; leftMargin: parent.height; rightMargin: 14 }
            look: "number"
            font.pixelSize: Theme.bodySize
            centered: true
        }
    }
}
