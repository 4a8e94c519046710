import QtQuick
import Landslide
import "parts"

PanelWindow {
    icon: "tab_politicians"
    windowWidth: Theme.landscape ? 1400 : 960
    windowHeight: Theme.landscape ? 860 : 1540

    Driver {
        type: "PoliticianDialog"
        property Item rarityImgBackground: stage
        property var rarityColors: ({common: `${Theme.common}`, rare: `${Theme.rare}`, epic: `${Theme.epic}`, legendary: `${Theme.legendary}`})
        property string collectingColor: "#00c5ec"
        property string readyColor: Theme.gold
        property Item politicianTemplateHolder: holder
        property Item alignmentIcon: side
        property Item textCurrentLvl: level
        property Item textDescription: description
        property Item textBonusDescription: bonusName
        property Item currentBonusInfo: currentInfo
        property Item textCurrentBonus: current
        property Item upgradeBonusInfo: upgradeInfo
        property Item textBeforeUpgradeBonus: before
        property Item textAfterUpgradeBonus: after
        property Item progressBar: copies
        property Item textProgress: copiesText
        property Item upgradeButton: upgrade
        property Item textGoldForUpgrade: price
        property Item imageCurrencyForUpgrade: currency
        property Item animationLvlUp: animator
    }

    Panel {
        id: stage

        width: Theme.landscape ? 560 : parent.width
        height: Theme.landscape ? parent.height : parent.height - facts.height - Theme.gap

        Rays { anchors.centerIn: parent; width: Math.min(stage.width, stage.height) }
        Item { id: holder; anchors.centerIn: parent; width: height / 1.5; height: stage.height - 90 }
        Picture { id: side; anchors.right: parent.right; anchors.margins: 20; y: 20; width: 110; height: 110 }
        Panel {
            id: badge

            x: 20
            y: 20
            width: 130
            height: 130
            look: "dark"

            Label { y: 12; width: badge.width; key: "politician_level_caption"; look: "small"; light: true; centered: true }
            Label { id: level; y: 44; width: badge.width; look: "number"; font.pixelSize: 60; color: Theme.gold; centered: true }
        }
        Particles { id: stars; anchors.fill: holder; sprites: ["icon_star", "fx_sparkle"]; count: 26; size: 72 }
    }
    Stack {
        id: facts

        x: Theme.landscape ? stage.width + Theme.gap * 1.5 : 0
        y: Theme.landscape ? (parent.height - height) / 2 : parent.height - height
        width: parent.width - x
        align: "fill"

        Label { id: description; wrap: true; centered: true }
        Panel {
            height: bonus.height
            look: "inset"

            Stack {
                id: bonus

                width: parent.width
                padding: 16
                spacing: 4
                align: "center"

                Label { id: bonusName; look: "heading" }
                Strip { id: currentInfo; Label { id: current; look: "number"; font.pixelSize: 64 } }
                Strip {
                    id: upgradeInfo

                    align: "center"

                    Label { id: before; look: "number"; font.pixelSize: 64 }
                    Picture { width: 56; height: 56; sprite: "icon_arrow_right" }
                    Label { id: after; look: "number"; font.pixelSize: 64; color: Theme.mix(Theme.money, Theme.ink, 0.4) }
                }
                Label { width: bonus.width - 32; key: "politician_double_hint"; look: "small"; centered: true }
            }
        }
        Label { key: "politician_copies"; look: "small"; centered: true }
        Bar { id: copies; height: 60; Label { id: copiesText; anchors.fill: parent; look: "number"; font.pixelSize: 36; outlined: true; centered: true } }
        Button {
            id: upgrade

            look: "money"
            handler: "OnClickUpgrade"

            Strip {
                anchors.centerIn: parent
                spacing: 14
                align: "center"

                Label { key: "politician_upgrade"; look: "heading"; color: upgrade.textColor }
                Picture { id: currency; width: 64; height: 64 }
                Label { id: price; look: "number"; color: upgrade.textColor }
            }
        }
    }
    Animator {
        id: animator

        Clip {
            name: "levelup"

            ScriptAction { script: stars.play() }
            NumberAnimation { target: badge; property: "scale"; from: 1.8; to: 1; duration: 500; easing.type: Easing.OutBack }
        }
    }
}
