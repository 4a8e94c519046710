import QtQuick
import Landslide

Item {
    id: tab

    property Item pager
    property alias icon: picture.sprite
    property alias key: label.key
    // The class of its notification dot.
    property string dot
    // Shut by a lesson for now; set by the game.
    property bool locked: false

    Driver {
        type: "NavigationGridItem"
        property Item icon: picture
        property Item label: label
        property Item button: touch
        property Item redDot: dotHolder
        property Item scrollRectSnap: tab.pager
    }

    Panel {
        anchors.fill: parent
        anchors.margins: 8
        anchors.topMargin: Theme.landscape ? 8 : 14
        anchors.rightMargin: Theme.landscape ? 13 : 8
        look: "dark"
        color: label.visible ? Theme.primary : Theme.slate
        opacity: label.visible ? 1 : 0.45

        Behavior on opacity { NumberAnimation { duration: 120 } }
    }

    Picture {
        id: picture

        anchors.centerIn: parent
        anchors.horizontalCenterOffset: Theme.landscape ? -2 : 0
        width: 120
        height: width
        greyed: tab.locked
        opacity: tab.locked ? 0.45 : 1
        scale: touch.down ? 0.9 : 1
    }

    Label {
        id: label

        x: 14
        y: tab.height - height - 18
        width: tab.width - 2 * x - (Theme.landscape ? 4 : 0)
        look: "heading"
        font.pixelSize: Theme.landscape ? 29 : 34
        outlined: true
        centered: true
    }

    TouchArea { id: touch; anchors.fill: parent; handler: "OnClick" }
    Item { id: dotHolder; anchors.fill: parent; anchors.margins: 24; Driver { type: tab.dot } }
}
