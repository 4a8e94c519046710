import QtQuick
import Landslide

Panel {
    width: 440
    height: 470

    Driver {
        type: "InventoryGridItem"
        property Item iconImage: picture
        property Item nameText: name
        property Item descriptionText: description
        property Item countText: count
        property Item infoButton: info
    }

    Panel {
        id: plinth

        x: 18
        y: 18
        width: parent.width - 2 * x
        height: parent.height * 0.42
        look: "inset"

        Picture {
            id: picture

            anchors.centerIn: parent
            width: height
            height: parent.height - 20
            greyed: /^0(\/|$)/.test(count.markup)
        }
        Label {
            id: count

            anchors { right: parent.right; bottom: parent.bottom; rightMargin: 16; bottomMargin: 6 }
            look: "number"
            font.pixelSize: Theme.bodySize
        }
    }

    TouchArea {
        id: info

        width: Theme.touch
        height: width
        pressScale: 0.9
        handler: "OnInfoClick"

        Picture { x: 28; y: 28; width: 60; height: width; sprite: "icon_info" }
    }

    Label { id: name; x: 20; y: plinth.y + plinth.height + 8; width: parent.width - 2 * x; height: 60; look: "heading"; centered: true }
    Label {
        id: description

        anchors { top: name.bottom; bottom: parent.bottom; left: name.left; right: name.right; bottomMargin: 14 }
        look: "small"
        color: Theme.slate
        centered: true
        wrap: true
        verticalAlignment: Text.AlignTop
        fontSizeMode: Text.Fit
    }
}
