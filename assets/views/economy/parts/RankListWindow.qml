import QtQuick
import Landslide

PanelWindow {
    id: dialog

    property alias type: driver.type
    property string rowTemplate

    icon: "icon_star"
    // No taller than its rows need.
    windowHeight: Math.min(Theme.landscape ? 980 : 1640, rows.height + chromeHeight)

    Driver {
        id: driver

        property Item gridItemLayout: rows
        property string gridItemTemplate: dialog.rowTemplate
    }

    ScrollView {
        id: list

        anchors.fill: parent

        Tiles { id: rows; width: list.width; columns: Theme.landscape ? 2 : 1; spacing: 16 }
    }
}
