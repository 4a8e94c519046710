import QtQuick
import Landslide

Item {
    width: 220
    height: 72

    Driver {
        type: "GameSalesProgressGridItem"
        property Item icon: star
        property Item label: step
        property real activeScale: 1.2
        property real inactiveScale: 0.8
        property var activeColor: "#b0500f"
    }

    Picture { id: star; width: 72; height: 72 }
    Label { id: step; x: 88; width: parent.width - x; height: parent.height; look: "number"; font.pixelSize: Theme.bodySize; color: Theme.slate }
}
