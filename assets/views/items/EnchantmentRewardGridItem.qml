import QtQuick
import Landslide

Chip {
    id: chip

    width: 190
    height: 76
    pale: true

    Driver { type: "EnchantmentRewardGridItem"; property Item icon: chip.iconItem; property Item label: chip.labelItem }
}
