import QtQuick
import Landslide
import "parts"

FlyUp {
    size: 56

    Driver { property real animationTime: 1.1; property var delta: ({x: 0, y: 220}) }
}
