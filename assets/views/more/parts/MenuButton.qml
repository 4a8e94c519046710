import QtQuick
import Landslide

// A way to another screen: a picture above its name.
Button {
    id: button

    property alias sprite: picture.sprite
    property alias captionKey: caption.key
    readonly property alias captionItem: caption

    look: "quiet"
    color: Theme.white
    glossy: false

    Picture { id: picture; anchors.horizontalCenter: parent.horizontalCenter; y: 12; width: caption.y - y; height: width }
    Label { id: caption; x: 8; y: parent.height - height - 8; width: parent.width - 16; height: Theme.smallSize + 12; look: "small"; font.weight: Font.Black; centered: true }
}
