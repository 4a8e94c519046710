import QtQuick
import Landslide

Panel {
    id: card

    height: buy.y + buy.height + Theme.gap

    Driver {
        property Item icon: picture
        property Item label: description
        property Item titleLabel: title
        property Item buyButton: buy
        property Item buyButtonIcon: buy.iconItem
        property Item buyButtonLabel: buy.labelItem
        property Item alreadyBoughtLabel: bought
    }

    Picture { anchors { fill: picture; margins: -20 } sprite: "fx_glow"; color: Theme.gold }
    Picture { id: picture; x: 30; y: 30; width: 230; height: width }
    Label { id: title; x: 290; y: 50; width: card.width - x - 24; height: 64; look: "heading" }
    Label { id: description; x: title.x; y: 124; width: title.width; wrap: true }
    Button { id: buy; anchors.horizontalCenter: parent.horizontalCenter; y: 284; width: 420; look: "money"; handler: "OnBuyClick" }
    Label { id: bought; anchors.fill: buy; look: "heading"; centered: true; key: "offer_already_bought" }
}
