import QtQuick
import Landslide
import "parts"

Panel {
    id: card

    // Empty for a plain card, which cannot be upgraded.
    property string rarity
    property bool owned: true
    // The candidate in play, whose Use buttons say so instead.
    property bool inPlay: false
    readonly property real roomyHeight: parent && parent.roomyHeight || 0
    // Beside the whole collection, a starter is a small card.
    readonly property bool small: !rarity && roomyHeight === 0
    readonly property real pad: 14
    readonly property real buttonHeight: Theme.landscape ? 92 : Theme.touch

    height: rarity ? (Theme.landscape ? 610 : 720) : small ? (Theme.landscape ? 176 : 228) : roomyHeight
    color: Theme.cream

    Driver {
        type: "SelectPoliticianGridItem"
        property Item candidateName: name
        property Item candidateDescription: description
        property Item rarityLabel: grade
        property Item politicianIcon: portrait
        property Item alignmentIcon: side
        property Item characterImageBox: box
        property string cityImageBox: Theme.light(Theme.city)
        property string countryImageBox: Theme.light(Theme.country)
        property Item inUseMark: running
        property Item textLevel: level.labelItem
        property Item levelObj: level
        property Item progressBar: copies
        property Item textProgress: copiesText
        property Item bonusContainer: bonus
        property Item textBonusBefore: before
        property Item bonusArrow: arrow
        property Item textBonusAfter: after
        property Item buttonsContainer: buttons
        property Item buttonUse: use
        property Item buttonUseNormal: run
        property Item buttonUpgrade: upgrade
        property Item textUpgrade: upgradeText
        property Item textUpgradeCost: price
        property Item upgradeCostIcon: currency
        property Item animator: animator
    }

    Panel {
        id: box

        x: card.pad
        y: card.pad
        width: card.small ? height * 0.85 : card.width - 2 * x
        height: card.small ? card.height - 2 * y : name.y - y - 4
        radius: 18

        Picture {
            anchors.fill: parent
            anchors.margins: 8
            sprite: "fx_rays"
            opacity: card.owned ? 0.8 : 0
        }
        Picture {
            id: portrait

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.outline
            width: Math.min(box.width - 10, box.height - 16)
            height: width
            greyed: !card.owned
            opacity: card.owned ? 1 : 0.55
        }
        Rectangle { anchors.fill: side; anchors.margins: -4; radius: width / 2; color: Theme.cream; visible: side.visible && !card.small }
        Picture { id: side; anchors.right: parent.right; anchors.margins: 14; y: 14; width: card.small ? 0 : Theme.landscape ? 62 : 80; height: width }
        Panel {
            x: -4
            y: -4
            width: grade.width + 32
            height: grade.height + 12
            radius: 16
            color: card.rarity ? Theme.shade(Theme[card.rarity]) : Theme.navy
            opacity: card.small ? 0 : 1

            Label { id: grade; anchors.centerIn: parent; look: "small"; font.weight: Font.Black; color: Theme.white }
        }
        Chip { id: level; x: 4; anchors.bottom: parent.bottom; anchors.bottomMargin: 4; width: height * 2.1; height: Theme.landscape ? 52 : 62; opacity: card.owned ? 1 : 0 }
        Picture { id: running; anchors.right: parent.right; anchors.bottom: parent.bottom; anchors.margins: 6; width: 64; height: 64; sprite: "icon_check" }
        Picture { anchors.centerIn: parent; width: 96; height: 96; sprite: card.owned ? "" : "icon_lock" }
        TouchArea { objectName: "detailsButton"; anchors.fill: parent; handler: "OnClickDetails" }
    }
    Label {
        id: name

        x: card.small ? box.x + box.width + 10 : card.pad
        y: card.small ? 10 : description.y - height
        width: card.width - x - card.pad
        height: Theme.landscape ? 54 : 64
        look: "heading"
        centered: true
    }
    Label {
        id: description

        x: card.pad
        y: (card.rarity ? bonus.y : run.y) - height - 4
        width: card.width - 2 * x
        height: card.rarity ? (Theme.landscape ? 112 : 116) : 92
        look: "small"
        font.pixelSize: Theme.landscape && card.rarity ? 24 : 28
        fontSizeMode: Text.Fit
        centered: true
        wrap: true
        opacity: card.small ? 0 : 1
    }
    Strip {
        id: bonus

        anchors.horizontalCenter: parent.horizontalCenter
        y: copies.y - 54
        spacing: 12
        align: "center"

        Label { id: before; height: 50; look: "number"; font.pixelSize: Theme.bodySize }
        Picture { id: arrow; width: 36; height: 36; sprite: "icon_arrow_right" }
        Label { id: after; height: 50; look: "number"; font.pixelSize: Theme.bodySize; color: Theme.mix(Theme.money, Theme.ink, 0.4) }
    }
    ProgressBar {
        id: copies

        x: card.pad
        y: buttons.y - height - 10
        width: card.width - 2 * x
        height: 46
        labelled: false
        fillColor: share >= 1 ? Theme.money : Theme.rare

        Label { id: copiesText; anchors.fill: parent; look: "number"; font.pixelSize: 28; outlined: true; centered: true }
    }
    Item {
        id: buttons

        x: card.pad
        y: card.height - height - card.pad
        width: card.width - 2 * x
        height: card.buttonHeight

        Button { id: use; width: buttons.width * 0.42; height: buttons.height; key: card.inPlay ? "politician_in_play" : "politician_use"; look: card.owned ? "primary" : "quiet"; opacity: card.owned ? 1 : 0.45; handler: "OnClickUse" }
        Button {
            id: upgrade

            x: use.width + 10
            width: buttons.width - x
            height: buttons.height
            look: "money"
            glossy: false
            handler: "OnClickUpgrade"

            Stack {
                anchors.centerIn: parent
                spacing: -2
                align: "center"

                Label { id: upgradeText; key: "politician_upgrade"; look: "small"; color: upgrade.textColor }
                Strip {
                    spacing: 6
                    align: "center"

                    Picture { id: currency; width: Theme.bodySize + 4; height: width }
                    Label { id: price; look: "number"; font.pixelSize: Theme.bodySize; color: upgrade.textColor }
                }
            }
        }
    }
    Button {
        id: run

        x: name.x
        y: buttons.y
        width: name.width
        height: card.buttonHeight
        key: card.inPlay ? "politician_in_play" : card.small ? "politician_use" : "politician_run"
        look: card.small ? "primary" : "money"
        handler: "OnClickUse"
    }
    Particles { id: sparkles; anchors.fill: box; sprites: ["icon_star", "fx_sparkle"]; count: 18 }
    Animator {
        id: animator

        Clip {
            name: "upgraded"

            ScriptAction { script: sparkles.play() }
            NumberAnimation { target: card; property: "scale"; from: 1.12; to: 1; duration: 450; easing.type: Easing.OutBack }
        }
    }
}
