import QtQuick
import Landslide

PanelWindow {
    icon: "box_gear_open"
    accent: Theme.epic

    Driver {
        type: "GachaBoxInfoDialog"
        property string gridItemTemplate: "GachaBoxInfoGridItem"
        property Item gridItemLayout: rows
        property Item gridItemScrollRect: scroll
    }

    ScrollView {
        id: scroll

        anchors.fill: parent

        Tiles { id: rows; width: scroll.width - 16; columns: Theme.landscape ? 2 : 1 }
    }
}
