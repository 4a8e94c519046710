import QtQuick
import Landslide

Rectangle {
    id: track

    readonly property string widget: "Slider"
    property bool interactable: false
    property real minimum: 0
    property real maximum: 1
    property real value: 0
    property alias fillColor: fill.color
    readonly property alias fillItem: fill
    readonly property real share: maximum > minimum ? Math.max(0, Math.min(1, (value - minimum) / (maximum - minimum))) : 0

    implicitWidth: 400
    implicitHeight: 52
    radius: Math.min(height / 2, Theme.radius)
    color: Theme.navy
    border.color: Theme.ink
    border.width: Theme.outline

    Rectangle {
        id: fill

        x: track.border.width
        anchors.verticalCenter: parent.verticalCenter
        width: (track.width - 2 * x) * track.share
        // A sliver stays inside the rounded end.
        height: Math.min(track.height - 2 * x, width * 2)
        radius: track.radius - x
        color: Theme.money

        Rectangle {
            x: fill.radius * 0.7
            y: fill.height * 0.14
            width: Math.max(0, fill.width - 2 * x)
            height: fill.height * 0.16
            radius: height / 2
            color: Theme.white
            opacity: 0.35
        }
    }
}
