import QtQuick
import Landslide

Panel {
    id: row

    width: 972
    height: 230
    color: collect.visible && collect.interactable ? Theme.mix(Theme.white, Theme.gold, 0.3) : Theme.white

    Driver {
        type: "ContractsGridItem"
        property Item contractIcon: icon
        property Item contractName: title
        property Item contractDesc: description
        property Item progressBar: progress
        property Item collectButton: collect
        property Item collectAmount: collect.labelItem
        property Item resourceIcon: collect.iconItem
        property Item completedCheckmark: check
        property Item tierContainer: tier
        property Item tierLabel: tier.labelItem
    }

    Panel {
        id: frame

        x: 20
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.landscape ? 132 : 170
        height: width
        look: "inset"

        Picture { id: icon; anchors { fill: parent; margins: 12 } }
        Chip { id: tier; anchors.horizontalCenter: parent.horizontalCenter; y: parent.height - 30; width: 110; height: 52 }
    }

    Label { id: title; x: frame.x + frame.width + 20; y: 14; width: collect.x - x - 16; height: row.height * 0.23; look: "heading"; font.pixelSize: Theme.bodySize }
    Label {
        id: description

        anchors { left: title.left; right: title.right; top: title.bottom; bottom: progress.top; bottomMargin: 4 }
        look: "small"
        color: Theme.slate
        wrap: true
        verticalAlignment: Text.AlignTop
        fontSizeMode: Text.Fit
    }
    ProgressBar {
        id: progress

        anchors { left: title.left; right: title.right; bottom: parent.bottom; bottomMargin: 24 }
        height: Theme.landscape ? 42 : 50
    }

    Button {
        id: collect

        anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
        width: Theme.landscape ? 170 : 210
        look: "money"
        icon: "resource_contract"
        handler: "OnCollectClick"
    }
    Picture { id: check; anchors.centerIn: collect; width: 100; height: width; sprite: "icon_check"; visible: false }
}
