import QtQuick
import Landslide

// The look of every shop row: a tall card in the list, or a wide banner in the carousel.
Panel {
    id: card

    property bool wide: false
    // A banner's texts stop short of the carousel's arrow, which stands over its right end.
    readonly property real textX: wide ? 420 : 16
    readonly property real textWidth: wide ? width - textX - Theme.touch - 6 : width - 32
    readonly property alias timerItem: timer
    readonly property alias buyItem: buy

    width: 325
    height: Theme.landscape ? 470 : 548
    radius: 17

    Driver {
        property Item backgroundImage: backdrop.pictureItem
        property Item headerImage: ribbon
        property Item staticIcon: goods
        property Item animatedIconWrapper: showcase
        property Item titleLabel: title
        property Item descriptionLabel: description
        property Item salePanel: sale
        property Item saleLabel: sale.labelItem
        property Item newPanel: fresh
        property Item buyButton: buy
        property Item buyCostIcon: buy.iconItem
        property Item buyCostLabel: buy.labelItem
        property Item infoButton: info
    }

    Sunburst { id: backdrop; width: card.width; height: card.wide ? card.height : Theme.landscape ? 216 : 240 }
    Picture { id: ribbon; x: 6; y: 6; width: card.width - 12; height: 20; mode: "stretch" }

    Item {
        id: showcase

        x: card.wide ? 250 - width / 2 : (card.width - width) / 2
        y: 16
        width: height
        height: backdrop.height - 32

        Picture { id: goods; anchors.fill: parent }
    }

    Label {
        id: title

        x: card.textX
        y: card.wide ? 26 : backdrop.height + 6
        width: card.textWidth
        height: card.wide ? 76 : 56
        look: "heading"
        font.pixelSize: card.wide ? 58 : Theme.landscape ? 37 : 41
        outlined: card.wide
        centered: true
    }

    Rectangle { anchors.fill: description; anchors.margins: -6; radius: 18; color: Theme.cream; visible: card.wide }

    Label {
        id: description

        anchors { top: title.bottom; bottom: buy.top; topMargin: card.wide ? 10 : -4; bottomMargin: card.wide ? 20 : 6 }
        x: card.textX
        width: card.textWidth
        look: "small"
        font.pixelSize: card.wide ? 32 : Theme.landscape ? 26 : 29
        fontSizeMode: Text.Fit
        color: Theme.slate
        centered: true
        wrap: true
    }

    Button {
        id: buy

        x: card.textX + (card.textWidth - width) / 2
        y: card.height - height - (card.wide ? 26 : 16)
        width: Math.min(card.textWidth, 360)
        look: "money"
        handler: "OnClick"
    }

    Stamp { id: timer; x: showcase.x + (showcase.width - width) / 2; y: backdrop.height - height - 12; icon: "icon_clock" }
    Stamp { id: sale; x: -6; y: -4; rotation: -8; color: Theme.shade(Theme.red) }
    Stamp { id: fresh; x: -6; y: sale.visible ? 48 : -4; rotation: -8; color: Theme.primary; key: "shop_new" }

    TouchArea {
        id: info

        x: card.width - width
        width: Theme.touch
        height: width
        pressScale: 0.9
        handler: "OnInfoClick"

        Picture { x: parent.width - width - 12; y: 12; width: 54; height: 54; sprite: "icon_info" }
    }
}
