import QtQuick
import Landslide
import "parts"

AmountChip {
    id: chip

    Driver {
        type: "CostGridItem"
        property Item icon: chip.iconItem
        property Item label: chip.labelItem
        property bool useColors: true
        property color enoughColor: Theme.ink
        property color notEnoughColor: Theme.shade(Theme.red)
    }
}
