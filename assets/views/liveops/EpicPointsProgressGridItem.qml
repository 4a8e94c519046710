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

    Label { id: level; y: 8; width: step.width; height: step.height * 0.3; look: "number"; centered: true }
    Picture { id: mark; anchors { horizontalCenter: parent.horizontalCenter; top: level.bottom } width: height; height: step.height * 0.34 }
    Strip {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 12 }
        spacing: 2
        align: "center"

        Label { id: award; look: "number"; font.pixelSize: Theme.bodySize }
        Picture { width: Theme.bodySize + 6; height: width; sprite: "resource_epic" }
    }
}
