import QtQuick
import Landslide

// A bar above the building, or a column beside it. It takes no room while it is empty.
Item {
    id: panel

    readonly property real barHeight: !Theme.landscape && buttons.width > 0 ? 124 : 0

    Driver {
        type: "TimeWarpPackPanel"
        property Item buttonLayout: buttons
        property string buttonTemplate: "TimeWarpPackButton"
    }

    Rectangle { width: panel.width; height: panel.barHeight; color: Theme.ink }
    Arrangement {
        id: buttons

        x: Theme.landscape ? panel.width - width - 12 : (panel.width - width) / 2
        y: Theme.landscape ? Theme.gap : 4
        flow: Theme.landscape ? "column" : "row"
        spacing: 16
    }
}
