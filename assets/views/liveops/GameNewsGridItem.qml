import QtQuick
import Landslide

Panel {
    width: 940
    height: Math.max(plinth.height, words.height) + 56

    Driver {
        type: "GameNewsGridItem"
        property Item articleTitle: title
        property Item articleDesc: body
        property Item articleIcon: picture
    }

    Panel {
        id: plinth

        x: 24
        y: 26
        width: 160
        height: width
        look: "inset"

        Picture { id: picture; anchors { fill: parent; margins: 16 } sprite: "object_newspaper" }
    }

    Stack {
        id: words

        x: plinth.x + plinth.width + 28
        y: plinth.y
        width: parent.width - x - 28
        spacing: 8

        Label { id: title; width: words.width; look: "heading"; wrap: true; plain: true }
        Label { id: body; width: words.width; color: Theme.slate; wrap: true; plain: true }
    }
}
