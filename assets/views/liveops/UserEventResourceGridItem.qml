import QtQuick
import Landslide

Panel {
    id: row

    height: Math.max(190, info.y + info.height + 24)

    Driver {
        type: "UserEventResourceGridItem"
        property Item icon: picture
        property Item label: amount
        property Item title: name
        property Item infoLabel: info
        property bool tweenAmount: true
        property color amountIncrementColor: Theme.shade(Theme.money)
        property color amountDecrementColor: Theme.red
    }

    Picture { id: picture; x: 24; anchors.verticalCenter: parent.verticalCenter; width: 150; height: width }
    Label { id: name; x: 198; y: 20; height: 60; look: "heading" }
    Label { id: amount; anchors { right: parent.right; rightMargin: 30 } y: name.y; height: name.height; look: "number" }
    Label { id: info; x: name.x; y: 86; width: row.width - x - 30; look: "small"; color: Theme.slate; wrap: true }
}
