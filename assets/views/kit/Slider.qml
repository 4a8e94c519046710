import QtQuick
import Landslide

MouseArea {
    id: slider

    readonly property string widget: "Slider"
    property bool interactable: true
    property string handler
    readonly property var argument: value
    property alias minimum: bar.minimum
    property alias maximum: bar.maximum
    property alias value: bar.value
    property real step: 0

    function follow(mouse) {
        const distance = Math.max(0, Math.min(1, (mouse.x - bar.x) / bar.width)) * (maximum - minimum)
        const wanted = minimum + (step > 0 ? Math.round(distance / step) * step : distance)
        if (!interactable || wanted === value)
            return
        value = wanted
        Stage.raise(slider, "clicked")
    }

    implicitWidth: 500
    implicitHeight: Theme.touch
    opacity: interactable ? 1 : 0.5
    preventStealing: true
    onPressed: mouse => follow(mouse)
    onPositionChanged: mouse => follow(mouse)

    Bar {
        id: bar

        anchors.centerIn: parent
        width: slider.width - knob.width
        height: 40
        fillColor: Theme.primary
    }

    Rectangle {
        id: knob

        x: bar.width * bar.share
        anchors.verticalCenter: parent.verticalCenter
        width: 76
        height: 76
        radius: 38
        color: Theme.white
        border.color: Theme.ink
        border.width: Theme.outline
    }
}
