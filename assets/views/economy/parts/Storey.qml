import QtQuick
import Landslide

// One level of the building. In landscape the building is smaller, and leaves room for its controls beside it.
Item {
    readonly property string world: parent && parent.world ? parent.world : "main"
    readonly property real roomScale: roomWidth / 1080
    readonly property real roomWidth: Theme.landscape ? Math.min(840, width * 0.57) : width

    width: parent ? parent.width : 1080
}
