import QtQuick
import Landslide

// One line of a row's score. It takes no room while it is empty.
Label {
    property bool major: false

    width: parent.width
    height: markup ? font.pixelSize * 1.2 : 0
    look: major ? "number" : "small"
    font.pixelSize: major ? 36 : 28
    horizontalAlignment: Text.AlignRight
}
