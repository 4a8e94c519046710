import QtQuick
import Landslide

// The frame of a local service's window: a card over a veil, above everything that the game shows.
Item {
    id: sheet

    default property alias content: body.data
    property alias titleKey: title.key
    property alias noteKey: note.key
    property alias icon: emblem.sprite
    readonly property real contentWidth: body.width

    anchors.fill: parent
    z: 1000

    data: [
        Rectangle {
            anchors.fill: parent
            color: Qt.alpha(Theme.ink, 0.8)

            MouseArea {
                anchors.fill: parent
                onWheel: wheel => wheel.accepted = true
            }
        },
        Panel {
            anchors.centerIn: parent
            width: Theme.landscape ? 1200 : 980
            height: note.y + note.height + 1.5 * Theme.gap
            color: Theme.cream

            Panel {
                id: header

                width: parent.width
                height: Theme.touch + 2 * Theme.gap
                look: "dark"

                Picture {
                    id: emblem

                    x: 1.5 * Theme.gap
                    anchors.verticalCenter: parent.verticalCenter
                    width: Theme.touch * 0.8
                    height: width
                }

                Label {
                    id: title

                    anchors { left: emblem.right; right: close.left; margins: Theme.gap; verticalCenter: parent.verticalCenter }
                    look: "title"
                    light: true
                }

                Button {
                    id: close

                    objectName: "closeButton"
                    anchors { right: parent.right; margins: Theme.gap; verticalCenter: parent.verticalCenter }
                    width: Theme.touch
                    look: "danger"
                    icon: "icon_close"
                    handler: "Close"
                }
            }

            Stack {
                id: body

                x: 2 * Theme.gap
                y: header.height + 1.5 * Theme.gap
                width: parent.width - 2 * x
                spacing: Theme.gap
                align: "fill"
            }

            Label {
                id: note

                x: body.x
                y: body.y + body.height + 1.5 * Theme.gap
                width: body.width
                look: "small"
                color: Theme.slate
                centered: true
                wrap: true
            }
        }
    ]
}
