import QtQuick
import Landslide

// The marker on a button's top right corner.
Animator {
    id: dot

    property alias color: disc.color

    x: parent ? parent.width - width * 0.8 : 0
    y: -height * 0.2
    z: 1
    width: Theme.landscape ? 42 : 52
    height: width

    Rectangle {
        id: disc

        anchors.fill: parent
        radius: width / 2
        color: Theme.red
        border.color: Theme.ink
        border.width: Theme.outline

        // A sign, not a text: a hand may cover it.
        Label { objectName: "dotMark"; anchors.fill: parent; markup: "!"; look: "number"; font.pixelSize: dot.width * 0.66; color: Theme.white; centered: true }
    }

    Clip {
        name: "RedDotAlert"
        loops: Animation.Infinite

        NumberAnimation { target: disc; property: "scale"; to: 1.25; duration: 260; easing.type: Easing.OutQuad }
        NumberAnimation { target: disc; property: "scale"; to: 1; duration: 420; easing.type: Easing.OutBounce }
    }
}
