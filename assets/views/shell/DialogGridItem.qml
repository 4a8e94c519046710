import QtQuick
import Landslide

Item {
    id: page

    readonly property real scrolled: parent && parent.parent ? -parent.parent.x : 0

    Driver { type: "DialogGridItem"; property Item contentFrame: frame }

    // A page that is out of sight is not drawn, and its animations rest.
    Rectangle {
        anchors.fill: parent
        color: Theme.cream
        clip: true
        visible: Math.abs(page.x - page.scrolled) < page.width - 1

        Item { id: frame; anchors.fill: parent }
    }
}
