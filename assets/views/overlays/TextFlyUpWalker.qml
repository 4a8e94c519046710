import QtQuick
import Landslide
import "parts"

FlyUp {
    size: 42

    Driver { property real animationTime: 1.5; property var delta: ({x: 0, y: 110}); property var deltaScale: ({x: 1.4, y: 1.4}) }
}
