import QtQuick
import Landslide

// A button with no look of its own.
MouseArea {
    id: area

    property string widget: "Button"
    property bool interactable: true
    property string handler
    property var argument
    property real pressScale: 1
    readonly property bool down: pressed && containsMouse && interactable
    property point pressedAt

    // Raised before the game hears of the click.
    signal activated

    scale: down ? pressScale : 1
    cursorShape: interactable ? Qt.PointingHandCursor : Qt.ArrowCursor

    onPressed: mouse => {
        pressedAt = Qt.point(mouse.x, mouse.y)
        Stage.raise(area, "pointerDown")
    }
    onReleased: Stage.raise(area, "pointerUp")
    onCanceled: Stage.raise(area, "pointerUp")
    onEntered: Stage.raise(area, "pointerEnter")
    onExited: Stage.raise(area, "pointerExit")
    onClicked: mouse => {
        // A swipe that began here is no click.
        if (Math.hypot(mouse.x - pressedAt.x, mouse.y - pressedAt.y) > 70)
            return
        press()
    }

    // A key's press: as a click, without the pointer.
    function press() {
        if (!interactable)
            return Stage.raise(area, "refused")
        activated()
        Stage.raise(area, "clicked")
    }

    Behavior on scale { NumberAnimation { duration: 70 } }
}
