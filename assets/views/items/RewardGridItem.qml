import QtQuick
import Landslide

Chip {
    id: chip

    width: 220
    height: 76
    pale: true
    color: Theme.mix(Theme.money, Theme.white, 0.72)

    Driver {
        type: "RewardGridItem"
        property Item icon: chip.iconItem
        property Item label: chip.labelItem
    }
}
