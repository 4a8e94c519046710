import QtQuick
import Landslide

Animator {
    Clip {
        name: "RankUpShow"

        PropertyAction { target: banner; property: "opacity"; value: 1 }
        NumberAnimation { target: banner; property: "scale"; from: 0.2; to: 1; duration: 300; easing.type: Easing.OutBack }
        NumberAnimation { target: rays; property: "rotation"; from: 0; to: 40; duration: 1000 }
        NumberAnimation { target: banner; property: "opacity"; to: 0; duration: 300 }
    }

    Item {
        id: banner

        anchors.centerIn: parent
        opacity: 0

        Picture { id: rays; anchors.centerIn: parent; width: 620; height: 620; sprite: "fx_rays"; color: Theme.gold }
        Panel {
            anchors.centerIn: parent
            width: 520
            height: 124
            radius: 62
            color: Theme.primary

            Picture { x: -24; y: -8; width: 140; height: 140; sprite: "icon_star" }
            Label { x: 110; width: 380; height: parent.height; key: "investment_rank_up"; look: "title"; font.pixelSize: 66; outlined: true; centered: true }
        }
    }
}
