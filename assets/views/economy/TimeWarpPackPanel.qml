import QtQuick
import Landslide

// A bar above the building. It takes no room while it is empty.
Rectangle {
    id: panel

    height: buttons.width > 0 ? buttons.height + 12 : 0
    color: Theme.ink

    Driver {
        type: "TimeWarpPackPanel"
        property Item buttonLayout: buttons
        property string buttonTemplate: "TimeWarpPackButton"
    }

    Strip { id: buttons; anchors.centerIn: parent; spacing: 16 }
}
