import QtQuick
import Landslide
import "parts"

AmountChip {
    id: chip

    color: Theme.mix(Theme.money, Theme.white, 0.72)

    Driver {
        type: "RewardGridItem"
        property Item icon: chip.iconItem
        property Item label: chip.labelItem
    }
}
