import QtQuick
import Landslide

// Confetti and a banner after an election, with the narrator cheering from the wings.
Item {
    id: victory

    readonly property alias narratorItem: narrator
    property real bannerY

    visible: false

    Particles {
        id: confetti

        y: -40
        width: victory.width
        height: 40
        sprites: ["fx_ballot", "fx_bill", "icon_star"]
        count: 22
        duration: 2.2
        direction: -90
        spread: 25
        speed: 620
        gravity: 300
        size: 84
    }
    Repeater {
        id: cannons

        model: [Theme.city, Theme.country, Theme.gold, Theme.pink]

        Particles {
            required property int index
            required property color modelData

            x: index % 2 ? victory.width : 0
            y: victory.height * 0.85
            sprites: ["fx_confetti"]
            color: modelData
            count: 16
            duration: 2
            direction: index % 2 ? 118 : 62
            spread: 20
            speed: 1900
            gravity: 1300
            size: 44
        }
    }
    Item {
        id: narrator

        y: victory.height - height * 0.72
        width: Theme.landscape ? 400 : 440
        height: width * 1.5

        Driver { type: "NarratorPanel" }
    }
    Panel {
        id: banner

        anchors.horizontalCenter: parent.horizontalCenter
        y: victory.bannerY - height / 2
        width: 680
        height: 180
        rotation: -5
        color: Theme.red

        Picture { x: -50; y: -50; width: 130; height: 130; rotation: -15; sprite: "icon_star" }
        Picture { x: banner.width - 80; y: banner.height - 80; width: 130; height: 130; rotation: 15; sprite: "icon_star" }
        Label { anchors.fill: parent; key: "candidate_elected_banner"; look: "title"; font.pixelSize: 124; outlined: true; centered: true }
    }
    Animator {
        objectName: "victoryAnimator"

        Clip {
            name: "rankup"

            ScriptAction {
                script: {
                    confetti.play()
                    for (let index = 0; index < cannons.count; ++index)
                        cannons.itemAt(index).play()
                }
            }
            ParallelAnimation {
                NumberAnimation { target: banner; property: "scale"; from: 0; to: 1; duration: 380; easing.type: Easing.OutBack; easing.overshoot: 3 }
                NumberAnimation { target: narrator; property: "x"; from: -narrator.width; to: -30; duration: 380; easing.type: Easing.OutCubic }
            }
            PauseAnimation { duration: 1050 }
            ParallelAnimation {
                NumberAnimation { target: banner; property: "scale"; to: 0; duration: 240; easing.type: Easing.InBack }
                NumberAnimation { target: narrator; property: "x"; to: -narrator.width - 100; duration: 240; easing.type: Easing.InCubic }
            }
        }
    }
}
