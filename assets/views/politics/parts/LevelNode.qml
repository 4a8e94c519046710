import QtQuick
import Landslide

// A disc on the strip of levels.
Rectangle {
    property real size: 0.62

    anchors.centerIn: parent
    width: parent.height * size
    height: width
    radius: width / 2
    color: Theme.slate
    border.color: Theme.ink
    border.width: Theme.outline
    visible: false
}
