import QtQuick
import Landslide

PopupWindow {
    icon: "feature_ad_bonus"
    titleKey: "DialogTitle_AdButtonDialog"
    popup: false
    windowWidth: Theme.landscape ? 1200 : 980

    Driver {
        type: "AdButtonDialog"
        property Item infoLabel: info
        property Item progressBarLabel: timeLeft
        property Item timeLineRewardLabel: reward
        property Item timeLineParent: segments
        property string timeLineLeftTemplate: "AdTimeLineSegment"
        property string timeLineCenterTemplate: "AdTimeLineSegment"
        property string timeLineRightTemplate: "AdTimeLineEnd"
        property Item timeLineContainer: timeLine
        property Item maxedOutContainer: maxedOut
        property Item maxedOutLabel: maxedOutText
        property Item watchBtn: watch
        property Item watchLabel: watch.labelItem
        property Item progressBar: airTime
    }

    Item {
        height: Theme.landscape ? 170 : 240

        Picture { id: emblem; width: parent.height; height: width; sprite: "object_television" }
        Label { id: info; anchors { fill: parent; leftMargin: emblem.width + Theme.gap } wrap: true }
    }

    Panel {
        height: 250

        Item {
            id: timeLine

            anchors { fill: parent; margins: Theme.gap }

            Strip { id: segments; anchors.horizontalCenter: parent.horizontalCenter; y: 6; spacing: 16 }
            Label { id: reward; anchors.bottom: parent.bottom; width: parent.width; height: 56; centered: true }
        }
        Item {
            id: maxedOut

            anchors.fill: timeLine
            visible: false

            Picture { id: cup; width: parent.height; height: width; sprite: "trophy_3" }
            Label { id: maxedOutText; anchors { fill: parent; leftMargin: cup.width + Theme.gap } wrap: true }
        }
    }

    ProgressBar {
        id: airTime

        height: 76
        labelled: false

        Label { x: 32; height: parent.height; key: "watch_ad_time_left"; look: "small"; outlined: true }
        Label { id: timeLeft; x: parent.width - width - 32; height: parent.height; look: "number"; font.pixelSize: Theme.bodySize; outlined: true }
    }

    Button { id: watch; icon: "icon_video"; look: "money"; handler: "OnWatchAdClick" }
}
