import QtQuick
import Landslide

// An amount or a price: a pill with a picture on its left end.
Item {
    id: chip

    property alias icon: picture.sprite
    property alias key: label.key
    property alias markup: label.markup
    // For a cream or white ground.
    property bool pale: false
    property color color: pale ? Theme.sand : Theme.ink
    // A price out of reach, as on a dimmed Button: a tap still says what is missing.
    property bool dimmed: false
    readonly property alias iconItem: picture
    readonly property alias labelItem: label

    implicitWidth: 260
    implicitHeight: Theme.landscape ? 68 : 80

    Rectangle {
        id: pill

        anchors.fill: parent
        anchors.margins: chip.height * 0.08
        radius: height / 2
        color: chip.dimmed ? Theme.light(Theme.grey) : chip.color
    }

    Picture { id: picture; width: chip.height; height: chip.height }

    Label {
        id: label

        x: chip.icon && picture.visible ? chip.height + 4 : chip.height * 0.3
        width: chip.width - x - chip.height * 0.3
        height: chip.height
        look: "number"
        font.pixelSize: chip.height * 0.48
        light: !chip.pale && !chip.dimmed
        centered: true
    }
}
