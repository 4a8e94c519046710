import QtQuick
import Landslide
import "../politics/parts"

Item {
    id: tile

    property string rarity
    readonly property bool special: rarity === "epic" || rarity === "legendary"
    readonly property color tint: Theme[rarity] || Theme.sand

    Driver {
        type: "GachaBoxRevealGridItem"
        property Item background: backing
        property Item icon: picture
        property Item label: count
        property Item nameLabel: name
        property Item rarityLabel: grade
        property Item animator: animator
        property real revealTweenTime: 0.45
    }

    Rays { anchors.centerIn: backing; width: tile.width * 1.7; color: tile.tint; visible: tile.special }
    Picture {
        id: backing

        width: tile.width
        height: width

        Picture { id: picture; anchors.fill: parent; anchors.margins: tile.width * 0.06 }
        Rectangle { id: flash; anchors.fill: parent; radius: width * 0.11; opacity: 0 }
    }
    Panel {
        anchors.horizontalCenter: parent.horizontalCenter
        y: backing.height - height * 0.6
        width: tile.width * 0.76
        height: tile.width * 0.18
        radius: height / 2
        color: Theme.shade(tile.tint)

        Label { id: grade; anchors.fill: parent; look: "number"; font.pixelSize: tile.width * 0.105; color: Theme.white; centered: true }
    }
    Label { id: count; anchors.right: parent.right; y: -height * 0.25; look: "number"; font.pixelSize: tile.width * 0.21; rotation: 8; outlined: true; color: Theme.gold }
    Label { id: name; anchors.bottom: parent.bottom; width: tile.width; height: tile.width * 0.2; look: "heading"; font.pixelSize: tile.width * 0.135; minimumPixelSize: 12; light: true; centered: true }
    Particles {
        id: burst

        anchors.centerIn: backing
        color: Theme.light(tile.tint)
        count: tile.special ? 22 : 8
        speed: tile.special ? 900 : 500
        spread: 180
        gravity: 300
    }
    Animator {
        id: animator

        Clip {
            name: "reveal"

            ScriptAction { script: burst.play() }
            ParallelAnimation {
                NumberAnimation { target: flash; property: "opacity"; from: 1; to: 0; duration: 500; easing.type: Easing.InQuad }
                NumberAnimation { target: backing; property: "rotation"; from: -25; to: 0; duration: 500; easing.type: Easing.OutBack }
            }
        }
    }
}
