import QtQuick
import Landslide

// The funds raised towards the next election.
Panel {
    id: panel

    readonly property alias barItem: bar
    readonly property alias goalItem: goal
    readonly property alias rewardItem: reward.labelItem
    readonly property alias animatorItem: animator
    property bool ready: false

    height: Theme.landscape ? 136 : 164
    look: "dark"

    Label { x: ballot.width; y: 10; height: reward.height; key: "candidate_election_funds"; look: "heading"; font.pixelSize: Theme.bodySize; light: true }
    Chip { id: reward; anchors.right: bar.right; y: 10; width: 280; height: Theme.landscape ? 52 : 62; icon: "trophy_3" }
    ProgressBar {
        id: bar

        anchors.fill: parent
        anchors.margins: 18
        anchors.leftMargin: ballot.width - 10
        anchors.topMargin: reward.height + 14
        color: Theme.ink
        fillColor: panel.ready ? Theme.gold : Theme.money
        labelled: false
        wholeNumbers: false

        Driver { property real smoothTime: 0.15 }
        Label { id: goal; anchors.fill: parent; look: "number"; font.pixelSize: Theme.bodySize; outlined: true; centered: true }
    }
    Picture { id: ballot; x: -8; y: -14; width: panel.height + 8; height: width; rotation: -6; sprite: "box_common" }
    Animator {
        id: animator

        Clip {
            name: "Click"

            ParallelAnimation {
                NumberAnimation { target: ballot; property: "scale"; from: 1.2; to: 1; duration: 220; easing.type: Easing.OutBack }
                NumberAnimation { target: bar; property: "scale"; from: 1.025; to: 1; duration: 160 }
            }
        }
    }
}
