import QtQuick
import Landslide

Panel {
    id: row

    property bool worn: false

    height: Math.max(220, texts.height + 32)
    color: worn ? Theme.mix(Theme.white, Theme.gold, 0.3) : Theme.white

    Driver {
        type: "EnchantmentInfoGridItem"
        property Item background: backing
        property Item icon: picture
        property Item label: count
        property Item nameLabel: name
        property Item infoLabel: info
        property Item levelLabel: level
        property Item currentBonusLabel: bonus
        property Item requisitesGrid: requisites
        property string requisiteTemplate: "EnchantmentRequisite"
        property Item equipButton: equip
        property Item equipButtonText: equip.labelItem
    }

    Picture { id: backing; x: 18; anchors.verticalCenter: parent.verticalCenter; width: 184; height: 184 }
    Picture { id: picture; anchors { fill: backing; margins: 11 } greyed: !equip.interactable }
    Label { id: count; anchors { right: backing.right; bottom: backing.bottom; margins: 10 } look: "number"; font.pixelSize: 36; outlined: true }

    Stack {
        id: texts

        x: 222
        anchors.verticalCenter: parent.verticalCenter
        width: equip.x - x - 16
        spacing: 2
        align: "fill"

        Label { id: name; look: "heading" }
        Label { id: info; look: "small"; color: Theme.slate; wrap: true }
        Label { id: bonus; look: "small"; font.weight: Font.Black; color: Theme.shade(Theme.shade(Theme.money)) }
    }

    Strip {
        anchors { horizontalCenter: equip.horizontalCenter; bottom: equip.top; bottomMargin: 4 }
        spacing: 8
        align: "center"

        Strip { id: requisites; spacing: 4 }
        Label { id: level; look: "number"; font.pixelSize: Theme.bodySize }
    }
    Button {
        id: equip

        anchors { right: parent.right; bottom: parent.bottom; margins: 18 }
        width: 210
        look: row.worn ? "gold" : "primary"
        handler: "EquipItem"
    }
}
