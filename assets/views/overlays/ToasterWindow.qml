import QtQuick
import Landslide

TouchArea {
    width: 596
    height: Math.max(150, lines.height + 44)
    handler: "OnClick"

    Driver { type: "ToasterWindow"; property Item titleLabel: title; property Item descriptionLabel: description }
    Panel { anchors.fill: parent; anchors.leftMargin: -40; look: "dark"; border.color: Theme.gold }
    Picture { x: 14; anchors.verticalCenter: parent.verticalCenter; width: 104; height: 104; sprite: "icon_star" }

    Stack {
        id: lines

        x: 132
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - x - 24
        spacing: 4
        align: "fill"

        Label { id: title; look: "heading"; font.pixelSize: 36; color: Theme.gold }
        Label { id: description; look: "small"; light: true; wrap: true }
    }
}
