import QtQuick
import Landslide
import "parts"

TouchArea {
    width: Theme.landscape ? 132 : 156
    height: width
    pressScale: 0.9
    handler: "OnClick"
    visible: false

    Driver {
        type: "AdHocAdButton"
        property Item timerText: time
        property Item adIcon: picture
        property Item animator: beckoner
    }

    Panel { anchors.fill: parent; look: "dark"; radius: width / 2; color: Theme.epic }
    Beckoner {
        id: beckoner

        anchors { fill: parent; margins: 22 }

        Picture { id: picture; anchors.fill: parent; sprite: "icon_video" }
    }
    Label {
        id: time

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 12 }
        look: "number"
        font.pixelSize: Theme.smallSize
        centered: true
        outlined: true
    }
}
