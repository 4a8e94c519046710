import QtQuick
import Landslide

// The root of a HUD button. It hands `icon` and `label` to the template's first driver, a BaseFeatureButton.
TouchArea {
    id: button

    property alias icon: picture.sprite
    property alias key: caption.key
    property alias color: plate.color
    readonly property alias iconItem: picture
    readonly property alias labelItem: caption

    width: Theme.landscape ? 124 : 136
    height: Theme.landscape ? 116 : 132
    pressScale: 0.92
    handler: "OnClick"

    Driver {
        property Item icon: picture
        property Item label: caption
    }

    Panel { id: plate; anchors.fill: parent; look: "dark"; color: Theme.mix(Theme.slate, Theme.sky, 0.3) }
    Picture { id: picture; anchors.fill: parent; anchors.margins: 8 }

    Label {
        id: caption

        y: button.height - height + 6
        width: button.width
        look: "number"
        font.pixelSize: 28
        outlined: true
        centered: true
    }
}
