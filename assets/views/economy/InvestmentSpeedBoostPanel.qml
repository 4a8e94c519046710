import QtQuick
import Landslide

Panel {
    id: panel

    readonly property real inset: Math.max(20, (width - 1100) / 2)

    width: 1000
    height: Theme.touch + 28
    look: "plain"
    radius: 0
    color: Theme.navy
    visible: false

    Driver {
        type: "InvestmentSpeedBoostPanel"
        property Item marketingObject: boost
        property Item starterPackObject: starterPack
        property Item progressBar: progress
        property Item progressBarAnimator: glow
        property Item runButton: run
        property Item runLabel: run.labelItem
        property Item iconAnimator: fidget
    }

    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: Theme.outline; color: Theme.ink }

    Item {
        id: boost

        anchors { fill: parent; margins: 14; leftMargin: panel.inset; rightMargin: panel.inset + run.width + 24 }

        Animator {
            id: fidget

            width: parent.height
            height: width

            Picture { id: emblem; anchors.fill: parent; sprite: "feature_speed_boost" }
            Clip {
                name: "Fidget"
                NumberAnimation { target: emblem; property: "rotation"; to: -9; duration: 80 }
                NumberAnimation { target: emblem; property: "rotation"; to: 9; duration: 160 }
                NumberAnimation { target: emblem; property: "rotation"; to: 0; duration: 80 }
            }
        }

        Label {
            id: title

            x: fidget.width + 16
            width: parent.width - x
            height: parent.height * 0.48
            key: "investment_speed_boost_title"
            look: "heading"
            light: true
        }

        Animator {
            id: glow

            anchors { left: title.left; right: parent.right; top: title.bottom; bottom: parent.bottom; bottomMargin: 4 }
            onCurrentChanged: progress.fillColor = Theme.primary

            Clip {
                name: "InvestmentSpeedBoostActivated"
                loops: Animation.Infinite
                ColorAnimation { target: progress; property: "fillColor"; to: Theme.country; duration: 300 }
                ColorAnimation { target: progress; property: "fillColor"; to: Theme.red; duration: 300 }
            }

            Bar {
                id: progress

                anchors.fill: parent
                color: Theme.ink
                fillColor: Theme.primary

                Driver {
                    type: "ProgressBarBehaviour"
                    property Item slider: progress
                    property Item label: status
                    property bool wholeNumbers: false
                }

                Label { id: status; anchors.fill: parent; look: "small"; centered: true; outlined: true }
            }
        }
    }

    Item {
        id: starterPack

        anchors.fill: boost
        visible: false

        Picture { width: parent.height; height: width; sprite: "bundle_starter" }
        Label { x: title.x; width: title.width; height: parent.height; key: "investment_speed_boost_starter_pack"; light: true; wrap: true }
    }

    Button {
        id: run

        anchors { right: parent.right; margins: panel.inset; verticalCenter: parent.verticalCenter }
        width: 280
        look: "gold"
        handler: "OnRunClick"
    }
}
