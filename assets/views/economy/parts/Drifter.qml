import QtQuick
import Landslide

// Crosses the sky from left to right, for ever.
Picture {
    property real start: 0
    property real seconds: 90
    property real phase: 0

    x: (start + phase) % 1 * (parent.width + width) - width

    NumberAnimation on phase { from: 0; to: 1; duration: seconds * 1000; loops: Animation.Infinite; running: visible && Stage.shown }
}
