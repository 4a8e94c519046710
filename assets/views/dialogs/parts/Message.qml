import QtQuick
import Landslide

Label {
    height: Math.max(implicitHeight, 120)
    font.pixelSize: Theme.bodySize + 6
    lineHeight: 1.1
    wrap: true
    centered: true
}
