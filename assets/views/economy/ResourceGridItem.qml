import QtQuick
import Landslide

Chip {
    id: chip

    width: 220
    height: 76

    Driver {
        type: "ResourceGridItem"
        property Item icon: chip.iconItem
        property Item label: chip.labelItem
        property bool tweenAmount: true
        property bool tweenIcon: true
        property real iconTweenScale: 1.25
        property real iconTweenTime: 0.5
        property color amountIncrementColor: Theme.light(Theme.money)
        property color amountDecrementColor: Theme.pink
    }
}
