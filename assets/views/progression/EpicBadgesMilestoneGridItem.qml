import QtQuick
import Landslide

Panel {
    width: 560
    height: 420

    Driver {
        type: "EpicBadgesMilestoneGridItem"
        property Item icon: picture
        property Item label: outlook
        property Item progressBar: progress
    }

    Picture { anchors.centerIn: picture; width: 250; height: width; sprite: "fx_rays"; color: Theme.light(Theme.gold) }
    Picture { id: picture; x: (parent.width - width) / 2; y: 40; width: 180; height: width }

    TouchArea {
        objectName: "milestoneInfoButton"
        width: Theme.touch
        height: width
        pressScale: 0.9
        handler: "OnEpicBadgesInfoClick"

        Picture { x: 24; y: 24; width: 60; height: width; sprite: "icon_info" }
    }

    Label {
        id: outlook

        anchors { top: picture.bottom; bottom: progress.top; left: progress.left; right: progress.right; topMargin: 14; bottomMargin: 8 }
        font.pixelSize: Theme.smallSize + 3
        centered: true
        wrap: true
    }
    ProgressBar {
        id: progress

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 24 }
        height: 60
        fillColor: Theme.epic
        wholeNumbers: false
    }
}
