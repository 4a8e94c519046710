import QtQuick
import Landslide

// A big step in the career. Its children form a column below the title.
Panel {
    id: card

    default property alias content: column.data
    property alias icon: picture.sprite
    property alias titleKey: title.key
    property alias infoHandler: info.handler
    property alias accent: banner.color
    readonly property real inner: column.width - 2 * column.padding

    height: column.y + column.height
    color: Theme.white

    data: [
        Rectangle {
            id: banner

            width: card.width
            height: Theme.touch * 0.86
            radius: card.radius
            border.color: Theme.ink
            border.width: Theme.outline

            Picture { id: picture; x: 18; y: -8; width: banner.height + 4; height: width }
            Label { id: title; x: picture.width + 36; height: banner.height; look: "heading"; color: Theme.white }
            TouchArea {
                id: info

                objectName: "info"
                x: banner.width - width
                width: Theme.touch
                // A whole touch target, reaching a little below the banner.
                height: Theme.touch

                Picture { anchors.centerIn: parent; width: Theme.touch * 0.55; height: width; sprite: "icon_help" }
            }
        },
        Stack { id: column; y: banner.height; width: card.width; padding: Theme.gap; spacing: Theme.gap * 0.7; align: "center" }
    ]
}
