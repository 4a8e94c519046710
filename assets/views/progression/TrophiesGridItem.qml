import QtQuick
import Landslide

Panel {
    id: row

    readonly property bool collectable: collect.visible && collect.interactable

    width: 940
    height: 244
    color: collectable ? Theme.mix(Theme.white, Theme.gold, 0.3) : Theme.white

    Driver {
        type: "TrophiesGridItem"
        property Item trophyIcon: picture
        property Item trophyName: name
        property Item trophyDesc: description
        property Item trophyTier: tier
        property Item progressBar: progress
        property Item progressBarContainer: track
        property Item collectButton: collect
        property Item collectAmount: amount
        property Item completedCheckmark: done
    }

    Panel {
        id: plinth

        x: 18
        y: 18
        width: height * 0.82
        height: row.height - 2 * y
        look: "inset"

        Picture { id: picture; x: 14; y: tier.visible ? 10 : (plinth.height - height) / 2; width: plinth.width - 2 * x; height: width }
        Label { id: tier; anchors { bottom: parent.bottom; bottomMargin: 6 } width: plinth.width; look: "number"; font.pixelSize: Theme.bodySize; centered: true }
    }

    Item {
        x: plinth.x + plinth.width + 18
        y: 16
        width: (collect.visible ? collect.x : done.visible ? done.x : row.width) - x - 18
        height: row.height - 2 * y - 4

        Label { id: name; width: parent.width; height: font.pixelSize + 12; look: "heading"; font.pixelSize: Theme.bodySize + 2 }
        Label {
            id: description

            anchors { top: name.bottom; bottom: track.visible ? track.top : parent.bottom; bottomMargin: 6 }
            width: parent.width
            look: "small"
            color: Theme.slate
            wrap: true
            fontSizeMode: Text.Fit
        }
        Item {
            id: track

            anchors.bottom: parent.bottom
            width: parent.width
            height: Theme.landscape ? 46 : 54

            ProgressBar { id: progress; anchors.fill: parent; wholeNumbers: false }
        }
    }

    Button {
        id: collect

        anchors { right: parent.right; rightMargin: 18; verticalCenter: parent.verticalCenter }
        width: Theme.landscape ? 156 : 190
        height: Theme.landscape ? 124 : 148
        look: "money"
        handler: "OnCollectClick"

        Label {
            y: 14
            width: parent.width
            key: collect.interactable ? "trophies_collect" : "trophies_reward"
            look: "small"
            color: collect.textColor
            centered: true
        }
        Label { id: amount; anchors { fill: parent; topMargin: 42 } look: "number"; color: collect.textColor; centered: true }
    }

    Picture {
        id: done

        anchors { right: parent.right; rightMargin: 28; verticalCenter: parent.verticalCenter }
        width: Theme.touch * 0.8
        height: width
        sprite: "icon_check"
        visible: false
    }
}
