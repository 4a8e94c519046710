import QtQuick
import Landslide

PanelWindow {
    icon: "feature_equipment"
    accent: Theme.epic

    Driver {
        type: "EnchantmentInfoDialog"
        property string helpPanelTemplate: "EnchantmentHelpPanel"
        property string gridItemTemplate: "EnchantmentInfoGridItem"
        property Item gridItemLayout: rows
        property Item gridItemScrollRect: scroll
    }

    ScrollView {
        id: scroll

        anchors.fill: parent

        Stack { id: rows; width: scroll.width - 16; spacing: 16; align: "fill" }
    }
}
