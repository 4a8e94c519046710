import QtQuick
import Landslide

Flickable {
    id: view

    readonly property string widget: "ScrollView"
    property bool scrollable: true
    property bool vertical: true
    property bool horizontal: false
    property real sensitivity: 1
    property bool indicator: true
    readonly property Item body: contentItem.children.length > 0 ? contentItem.children[0] : null
    readonly property real rangeX: Math.max(0, contentWidth - width)
    readonly property real rangeY: Math.max(0, contentHeight - height)
    readonly property real horizontalPosition: rangeX > 0 ? contentX / rangeX : 0
    readonly property real verticalPosition: rangeY > 0 ? 1 - contentY / rangeY : 1

    function moveHorizontally(position: real) {
        moveBy(position * rangeX - contentX, 0)
    }

    function moveVertically(position: real) {
        moveBy(0, (1 - position) * rangeY - contentY)
    }

    function moveBy(across: real, down: real) {
        cancelFlick()
        contentX = Math.max(0, Math.min(rangeX, contentX + across))
        contentY = Math.max(0, Math.min(rangeY, contentY + down))
    }

    clip: true
    contentWidth: body ? body.width : 0
    contentHeight: body ? body.height : 0
    interactive: scrollable && ((vertical && rangeY > 0) || (horizontal && rangeX > 0))
    flickableDirection: !horizontal ? Flickable.VerticalFlick
                      : vertical && rangeY > 0 ? Flickable.HorizontalAndVerticalFlick : Flickable.HorizontalFlick
    maximumFlickVelocity: 7000
    flickDeceleration: 3500
    onContentXChanged: Stage.raise(view, "scrolled")
    onContentYChanged: Stage.raise(view, "scrolled")

    // Hears the wheel before the list's own sluggish flick does.
    MouseArea {
        parent: view
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        enabled: view.interactive
        onWheel: wheel => {
            const distance = -(wheel.angleDelta.y || wheel.angleDelta.x) * 1.5 * view.sensitivity
            if (view.vertical && view.rangeY > 0)
                view.moveBy(0, distance)
            else
                view.moveBy(distance, 0)
        }
    }

    Rectangle {
        parent: view
        x: view.width - width - 4
        y: view.visibleArea.yPosition * view.height
        width: 8
        height: view.visibleArea.heightRatio * view.height
        radius: 4
        color: Theme.slate
        opacity: view.indicator && view.rangeY > 0 ? 0.45 : 0
    }
}
