import QtQuick
import Landslide

// A spot for one of four made-up candidates.
ServiceSheet {
    id: sheet

    property real seconds
    readonly property int spot: Math.floor(Math.random() * 4)

    titleKey: "local_ad_title"
    icon: "icon_video"

    Driver {
        type: "LocalCommercial"
        property Item progress: bar
        property real duration: sheet.seconds
    }

    Panel {
        height: Theme.landscape ? 520 : 760
        look: "dark"
        color: [Theme.city, Theme.country][sheet.spot % 2]
        clip: true

        Picture {
            anchors.centerIn: star
            width: parent.height * 0.9
            height: width
            sprite: "fx_rays"
            opacity: 0.45

            NumberAnimation on rotation { from: 0; to: 360; duration: 16000; loops: Animation.Infinite }
        }
        Puppet {
            id: star

            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; bottom: slogan.top; topMargin: 40 }
            width: height * 2 / 3
            skin: ["phil_ibuster", "chuck_wagon", "rita_zoning", "doc_weathervane"][sheet.spot]
            animation: "wave"
        }
        Panel {
            id: slogan

            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap }
            height: Theme.landscape ? 130 : 160

            Label { x: 20; y: 16; width: parent.width - 2 * x; key: "local_ad_slogan_" + (sheet.spot + 1); look: "heading"; centered: true }
            Label { y: parent.height - height - 18; width: parent.width; key: "local_ad_approved"; look: "small"; color: Theme.slate; centered: true }
        }
    }

    Bar { id: bar; height: 40; fillColor: Theme.gold }
}
