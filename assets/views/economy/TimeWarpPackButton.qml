import QtQuick
import Landslide

TouchArea {
    id: pack

    width: 340
    height: Theme.landscape ? 84 : Theme.touch
    pressScale: 0.94
    handler: "OnClick"

    Driver {
        type: "TimeWarpPackButton"
        property Item button: price
        property Item costLabel: price.labelItem
        property Item circle: stock
        property Item amountLabel: stock.labelItem
        property Item buttonImg: picture
        property Item periodLabel: period
    }

    Panel { anchors.fill: parent; look: "dark"; color: Theme.slate }
    Picture { id: picture; x: 8; y: 8; width: height; height: pack.height - 16 }
    Label { id: period; anchors { left: picture.right; verticalCenter: parent.verticalCenter } width: 72; height: price.height; look: "number"; light: true; centered: true }
    Chip { id: price; anchors { left: period.right; right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter } height: Theme.landscape ? 56 : 68; icon: "resource_premium" }
    Chip { id: stock; anchors.fill: price; color: Theme.shade(Theme.money) }
}
