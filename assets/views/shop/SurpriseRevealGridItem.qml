import QtQuick
import Landslide

Item {
    width: 200
    height: width + 84

    Driver {
        type: "SurpriseRevealGridItem"
        property Item icon: picture
        property Item label: name
        property Item background: plate
        property real revealTweenTime: 0.35
    }

    Panel {
        id: plate

        width: parent.width
        height: width

        Picture { anchors.fill: parent; anchors.margins: 6; sprite: "fx_rays"; opacity: 0.45 }
        Picture { id: picture; anchors.fill: parent; anchors.margins: parent.width * 0.12 }
    }

    Label { id: name; anchors { top: plate.bottom; bottom: parent.bottom } width: parent.width; look: "small"; fontSizeMode: Text.Fit; centered: true; wrap: true }
}
