import QtQuick
import Landslide

Panel {
    id: row

    property alias icon: picture.sprite
    property string key
    property alias handler: toggle.handler
    readonly property alias toggle: toggle

    height: Theme.landscape ? 170 : 190

    Picture { id: picture; x: Theme.gap; anchors.verticalCenter: parent.verticalCenter; width: 120; height: 120; greyed: !toggle.on }

    Stack {
        anchors.left: picture.right
        anchors.right: toggle.left
        anchors.margins: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        align: "fill"

        Label { key: row.key; look: "heading" }
        Label { key: row.key + "_hint"; look: "small"; color: Theme.slate; wrap: true }
    }

    Toggle { id: toggle; anchors.right: parent.right; anchors.rightMargin: Theme.gap; anchors.verticalCenter: parent.verticalCenter }
}
