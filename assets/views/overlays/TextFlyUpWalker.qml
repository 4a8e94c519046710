import QtQuick
import Landslide
import "parts"

FlyUp {
    // Above the head.
    y: 10
    size: 42

    Driver { property real animationTime: 1; property var delta: ({x: 0, y: 50}); property var deltaScale: ({x: 1.25, y: 1.25}) }
}
