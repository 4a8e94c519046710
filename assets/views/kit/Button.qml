import QtQuick
import Landslide

TouchArea {
    id: button

    default property alias content: face.data
    property alias key: label.key
    property alias markup: label.markup
    readonly property alias labelItem: label
    readonly property alias iconItem: picture
    property string icon
    // primary, money, gold, danger or quiet
    property string look: "primary"
    property color color: look === "money" ? Theme.shade(Theme.money) : look === "gold" ? Theme.gold
                        : look === "danger" ? Theme.shade(Theme.red) : look === "quiet" ? Theme.sand : Theme.primary
    property real radius: Theme.radius
    // Out of reach, such as a price that the player cannot pay: it looks spent, yet a tap still says what is missing.
    property bool dimmed: false
    property color faceColor: interactable && !dimmed ? color : Theme.light(Theme.grey)
    property color textColor: !interactable || dimmed ? Theme.slate
                                     : look === "gold" || look === "quiet" ? Theme.ink : Theme.white
    property bool glossy: true
    readonly property real depth: Math.min(12, height * 0.1)

    implicitWidth: 340
    implicitHeight: Theme.touch

    data: [
        Rectangle {
            anchors.fill: parent
            anchors.topMargin: button.down ? button.depth * 0.7 : 0
            radius: button.radius
            color: Theme.shade(button.faceColor)
            border.color: Theme.ink
            border.width: Theme.outline
        },
        Rectangle {
            id: face

            x: Theme.outline
            y: Theme.outline + (button.down ? button.depth * 0.7 : 0)
            width: button.width - 2 * Theme.outline
            height: button.height - 2 * Theme.outline - button.depth
            radius: button.radius - Theme.outline
            color: button.faceColor

            Rectangle {
                x: face.radius * 0.7
                y: 6
                width: face.width - 2 * x
                height: 7
                radius: 4
                visible: button.glossy
                color: Theme.light(button.faceColor)
            }

            Picture {
                id: picture

                readonly property real room: sprite && visible ? width + (label.markup ? 12 : 0) : 0

                x: (face.width - room - (label.markup ? label.contentWidth : 0)) / 2
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(face.height * 0.72, face.width * 0.72)
                height: width
                sprite: button.icon
                greyed: !button.interactable
            }

            Label {
                id: label

                x: 16 + picture.room
                width: face.width - x - 16
                height: face.height
                look: "heading"
                font.pixelSize: Math.min(Theme.headingSize, face.height * 0.6)
                centered: true
                color: button.textColor
            }
        }
    ]
}
