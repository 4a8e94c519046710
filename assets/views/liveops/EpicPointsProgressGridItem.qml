import QtQuick
import Landslide

Panel {
    id: step

    width: 170
    height: 200
    look: "inset"

    Driver {
        type: "EpicPointsProgressGridItem"
        property Item icon: mark
        property Item label: level
        property Item awardLabel: award
        absent: ["smallIcon"]
    }

    Picture { id: mark; anchors.horizontalCenter: parent.horizontalCenter; y: 10; width: height; height: step.height * 0.58 }
    Label { id: level; anchors { fill: mark; topMargin: mark.sprite.includes("check") ? mark.height / 2 : 0 } look: "number"; outlined: true; centered: true }
    Strip {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 12 }
        spacing: 2
        align: "center"

        Label { id: award; look: "number"; font.pixelSize: Theme.bodySize }
        Picture { width: Theme.bodySize + 6; height: width; sprite: "resource_epic" }
    }
}
