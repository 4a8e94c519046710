import QtQuick
import Landslide

Item {
    implicitWidth: 140
    implicitHeight: 140

    Driver { type: "IndeterminateSpinner" }
    Picture { anchors.fill: parent; sprite: "icon_refresh" }
}
