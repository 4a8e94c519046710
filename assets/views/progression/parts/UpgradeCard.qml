import QtQuick
import Landslide

Panel {
    id: card

    property alias type: driver.type
    property color accent: Theme.sky
    readonly property alias tile: tile
    readonly property alias iconItem: picture
    readonly property alias tags: tags

    width: 1000
    height: Math.max(Theme.landscape ? 190 : 226, words.height + 44)
    color: buy.interactable ? Theme.white : Theme.cream

    Driver {
        id: driver

        property Item icon: picture
        property Item subIcon: mark
        property Item titleLabel: title
        property Item descriptionLabel: description
        property Item lineLabel: line
        property Item buyCostIcon: currency
        property Item buyCostLabel: price
        property Item buyButton: buy
        property Item secretUpgradeContainer: secret
        property Item permanentUpgradeContainer: permanent
    }

    Panel {
        id: tile

        x: 20
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.landscape ? 146 : 176
        height: width
        color: buy.interactable ? Theme.light(card.accent) : Theme.sand

        Picture { id: picture; x: 12; y: 12; z: 1; width: tile.width - 24; height: width }
        Picture { id: mark; x: tile.width - 52; y: x; z: 1; width: 64; height: 64 }
    }

    Stack {
        id: words

        x: tile.x + tile.width + 24
        anchors.verticalCenter: parent.verticalCenter
        width: buy.x - x - 16
        spacing: 2

        Label { id: title; width: words.width; look: "heading"; font.pixelSize: Theme.bodySize }
        Label { id: description; width: words.width; look: "small"; font.weight: Font.Bold; color: Theme.shade(Theme.shade(Theme.money)); wrap: true }
        Label { id: line; width: words.width; font.pixelSize: Theme.smallSize - 3; font.italic: true; font.weight: Font.Normal; color: Theme.slate; wrap: true }
    }

    Strip {
        id: tags

        anchors.right: buy.right
        y: -12
        spacing: 8

        UpgradeTag { id: secret; key: "upgrades_secret"; color: Theme.shade(Theme.epic); visible: false }
        UpgradeTag { id: permanent; key: "upgrades_permanent"; color: Theme.shade(Theme.primary); visible: false }
    }

    Button {
        id: buy

        x: card.width - width - 20
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.landscape ? 220 : 250
        look: currency.visible ? "gold" : "money"
        handler: "OnClick"

        Picture { id: currency; x: 20; anchors.verticalCenter: parent.verticalCenter; width: parent.height * 0.66; height: width; greyed: !buy.interactable }
        Label {
            id: price

            x: currency.visible ? currency.x + currency.width : 12
            width: parent.width - x - 12
            height: parent.height
            look: "number"
            color: buy.textColor
            centered: true
        }
    }
}
