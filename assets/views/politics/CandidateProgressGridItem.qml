import QtQuick
import Landslide
import "parts"

Item {
    id: node

    Driver {
        type: "CandidateProgressGridItem"
        property Item label: number
        property Item start: first
        property Item empty: plain
        property Item milestone: gift
        property Item current: here
        property Item current_start: hereFirst
        property Item leftConnector: line
    }

    Rectangle {
        id: line

        x: -width / 2
        anchors.verticalCenter: parent.verticalCenter
        width: node.width - node.height * 0.9
        height: 10
        radius: 5
        color: Theme.light(Theme.slate)
    }
    LevelNode { id: first }
    LevelNode { id: plain }
    LevelNode {
        id: gift

        color: Theme.epic

        Picture { x: parent.width * 0.55; y: -height * 0.3; width: parent.width * 0.62; height: width; sprite: "icon_gift" }
    }
    LevelNode { id: hereFirst; size: 0.86; color: Theme.legendary }
    LevelNode {
        id: here

        size: 0.86
        color: Theme.legendary

        NumberAnimation on scale { running: here.visible; from: 1.7; to: 1; duration: 450; easing.type: Easing.OutBack }
    }
    Label {
        id: number

        anchors.fill: parent
        look: "number"
        font.pixelSize: node.height * (here.visible || hereFirst.visible ? 0.42 : 0.3)
        outlined: true
        centered: true
    }
}
