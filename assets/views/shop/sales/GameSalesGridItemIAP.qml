import QtQuick
import Landslide
import "../parts"

Panel {
    id: row

    readonly property real textX: backdrop.width + Theme.gap

    width: 900
    height: Theme.landscape ? 280 : 380
    radius: 17

    Driver {
        type: "GameSalesGridItemIAP"
        property Item icon: picture
        property Item title: name
        property Item label: description
        property Item buyButton: buy
        property Item buyButtonIcon: buy.iconItem
        property Item buyButtonLabel: buy.labelItem
        property Item alreadyBoughtLabel: bought
    }

    Sunburst { id: backdrop; width: 380; height: row.height; sprite: "backdrop_gold" }
    Picture { id: picture; anchors.fill: backdrop; anchors.margins: 20 }
    Label { id: name; x: row.textX; y: 18; width: row.width - x - Theme.gap; look: "title"; centered: true }
    Label { id: description; anchors { top: name.bottom; bottom: buy.top } x: row.textX; width: name.width; look: "small"; color: Theme.slate; centered: true; wrap: true }
    Button { id: buy; anchors { horizontalCenter: name.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gap } look: "money"; handler: "OnBuyClick" }
    Label { id: bought; x: row.textX; width: name.width; height: row.height; key: "sale_bought"; look: "heading"; centered: true }
}
