import QtQuick
import Landslide

Chip {
    id: chip

    width: 220
    height: 76
    pale: true

    Driver {
        type: "CostGridItem"
        property Item icon: chip.iconItem
        property Item label: chip.labelItem
        property bool useColors: true
        property color enoughColor: Theme.ink
        property color notEnoughColor: Theme.shade(Theme.red)
    }
}
