import QtQuick
import Landslide

// The top of a board, under a header and the button that reads it again.
PanelWindow {
    id: dialog

    property string rowTemplate

    titleKey: "GlobalPositions"
    windowWidth: Theme.landscape ? 1200 : 1032

    Driver {
        property Item headerLabel: header
        property Item refreshButton: refresh
        property string gridItemTemplate: dialog.rowTemplate
        property Item gridItemLayout: rows
    }

    Label { id: header; x: 8; width: refresh.x - x - Theme.gap; height: refresh.height; wrap: true }
    IconButton { id: refresh; anchors.right: parent.right; icon: "icon_refresh"; handler: "OnRefreshClick" }
    ScrollView {
        id: list

        anchors { fill: parent; topMargin: refresh.height + Theme.gap; bottomMargin: note.height }

        Stack { id: rows; width: list.width; spacing: 10 }
    }
    LocalNote { id: note; anchors.bottom: parent.bottom; width: parent.width }
}
