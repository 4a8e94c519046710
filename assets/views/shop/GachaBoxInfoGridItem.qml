import QtQuick
import Landslide

Panel {
    id: row

    height: Math.max(220, texts.height + 32)

    Driver {
        type: "GachaBoxInfoGridItem"
        property Item background: backing
        property Item icon: picture
        property Item label: count
        property Item rarityLabel: grade
        property Item nameLabel: name
        property Item infoLabel: info
        property Item bonusLabel: bonus
    }

    Picture { id: backing; x: 18; anchors.verticalCenter: parent.verticalCenter; width: 184; height: 184 }
    Picture { id: picture; anchors.fill: backing; anchors.margins: 11 }
    Label { id: count; anchors.right: backing.right; anchors.bottom: backing.bottom; anchors.margins: 10; look: "number"; font.pixelSize: 36; outlined: true }
    Stack {
        id: texts

        x: 222
        anchors.verticalCenter: parent.verticalCenter
        width: row.width - x - 20
        spacing: 2
        align: "fill"

        Label { id: name; look: "heading" }
        Label { id: grade; look: "small"; font.weight: Font.Black; color: Theme.slate }
        Label { id: info; look: "small"; wrap: true }
        Label { id: bonus; look: "small"; wrap: true }
    }
}
