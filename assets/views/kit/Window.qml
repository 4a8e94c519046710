import QtQuick
import Landslide

// A card with a title bar and a close button. Children go below the bar.
Item {
    id: window

    default property alias content: body.data
    property string icon
    property color accent: Theme.primary
    readonly property real barHeight: Theme.landscape ? 112 : 148
    readonly property real margin: Theme.gap * 1.25
    readonly property alias titleItem: title
    readonly property alias closeItem: close
    readonly property alias spinnerItem: spinner
    readonly property alias bodyItem: body

    // A tap on the card must not reach the dimmer.
    MouseArea { anchors.fill: parent }

    Rectangle { y: 16; width: window.width; height: window.height; radius: card.radius; color: Theme.ink; opacity: 0.5 }

    Rectangle {
        id: card

        anchors.fill: parent
        radius: 44
        color: Theme.cream
        border.color: Theme.ink
        border.width: Theme.outline + 1

        Item {
            x: card.border.width
            y: x
            width: card.width - 2 * x
            height: window.barHeight - y
            clip: true

            Rectangle { width: parent.width; height: 240; radius: card.radius - parent.x; color: window.accent }
            Rectangle { x: 36; y: 10; width: parent.width - 72; height: 8; radius: 4; color: Theme.light(window.accent) }
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 16; color: Theme.shade(window.accent) }
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: Theme.outline; color: Theme.ink }
        }
    }

    Picture {
        x: 18
        y: -18
        width: window.barHeight + 6
        height: width
        rotation: -6
        sprite: window.icon
    }

    Label {
        id: title

        x: window.barHeight + 34
        width: window.width - 2 * x
        height: window.barHeight - 8
        look: "title"
        outlined: true
        centered: true
    }

    TouchArea {
        id: close

        anchors.right: parent.right
        width: window.barHeight
        height: width
        pressScale: 0.88
        opacity: interactable ? 1 : 0.4
        handler: "OnCloseButtonClick"

        CloseMark { anchors.centerIn: parent; anchors.verticalCenterOffset: -4; width: parent.width * 0.66 }
    }

    Item {
        id: body

        anchors.fill: parent
        anchors.margins: window.margin
        anchors.topMargin: window.barHeight + window.margin
    }

    Spinner { id: spinner; anchors.centerIn: body; visible: false }
}
