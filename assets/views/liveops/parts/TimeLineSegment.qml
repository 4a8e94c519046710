import QtQuick
import Landslide

// One video's slot in the timeline, with a mark of what the slot stands for.
Panel {
    id: segment

    property alias mark: emblem.sprite

    width: 120
    height: 120
    look: "inset"

    Driver {
        type: "AdTimeLineBehaviour"
        property Item playIcon: watched
        property Item barImage: meter
    }

    // The game fills this picture; the slot shows how far.
    Picture { id: meter; fill: 0 }
    Panel { width: segment.width * meter.fill; height: segment.height; radius: segment.radius; color: Theme.light(Theme.sky); opacity: meter.fill > 0 ? 1 : 0 }
    Picture { id: emblem; anchors { fill: parent; margins: 20 } sprite: "icon_video"; opacity: watched.visible ? 0 : 0.8 }
    Picture { id: watched; anchors.fill: emblem; sprite: "icon_check"; visible: false }
}
