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
    Picture { id: picture; x: 6; anchors.verticalCenter: parent.verticalCenter; width: height; height: pack.height * 0.72 }
    // What a tap does, over the time that it skips.
    Label { id: skip; objectName: "skipLabel"; anchors { left: picture.right; bottom: parent.verticalCenter } width: 88; key: "time_warp_pack_skip"; look: "small"; light: true; centered: true }
    Label { id: period; anchors { left: skip.left; top: parent.verticalCenter } width: skip.width; look: "number"; light: true; centered: true }
    Chip { id: price; anchors { left: period.right; leftMargin: 4; right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter } height: Theme.landscape ? 56 : 68; icon: "resource_premium" }
    Chip { id: stock; anchors.fill: price; color: Theme.shade(Theme.money) }
}
