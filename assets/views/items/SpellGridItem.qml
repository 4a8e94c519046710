import QtQuick
import Landslide

Item {
    width: Theme.landscape ? 132 : 156
    height: width

    Driver {
        type: "SpellGridItem"
        property Item button: cast
        property Item timeLabel: time
        property Item icon: picture
        property Item progressBar: recharge
        property Item particlePfx: sparkles
    }

    TouchArea {
        id: cast

        anchors.fill: parent
        pressScale: 0.9
        handler: "OnClick"

        Driver { type: "ToolTipTrigger" }

        Panel { anchors.fill: parent; look: "dark"; radius: width / 2; color: recharge.visible ? Theme.navy : Theme.gold }
        Picture { id: picture; anchors { fill: parent; margins: 16 } greyed: recharge.visible; opacity: recharge.visible ? 0.5 : 1 }
    }

    // The colour comes back into the icon as the cooldown passes.
    Item {
        id: recharge

        anchors { fill: parent; margins: 16 }
        visible: false

        Driver {
            type: "ProgressBarBehaviour"
            property Item slider: meter
            property Item fill: colour
        }

        Bar { id: meter; anchors.fill: parent; opacity: 0 }
        Picture { id: colour; anchors.fill: parent; fill: meter.share }
    }

    Particles { id: sparkles; anchors.fill: parent; count: 8; looping: true; autoPlay: true; speed: 160; gravity: 0; size: 40 }

    Panel {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -14 }
        width: parent.width * 0.8
        height: 50
        look: "dark"
        opacity: time.markup ? 1 : 0

        Label { id: time; anchors.fill: parent; look: "number"; font.pixelSize: Theme.smallSize; centered: true; light: true }
    }
}
