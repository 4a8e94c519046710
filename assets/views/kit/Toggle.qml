import QtQuick
import Landslide

TouchArea {
    id: toggle

    property bool on: false

    widget: "Toggle"
    argument: on
    implicitWidth: 170
    implicitHeight: Theme.touch
    opacity: interactable ? 1 : 0.5
    onActivated: on = !on

    Rectangle {
        anchors.centerIn: parent
        width: 150
        height: 80
        radius: 40
        color: toggle.on ? Theme.money : Theme.grey
        border.color: Theme.ink
        border.width: Theme.outline

        Rectangle {
            x: toggle.on ? parent.width - width : 0
            width: 80
            height: 80
            radius: 40
            color: Theme.white
            border.color: Theme.ink
            border.width: Theme.outline

            Picture {
                anchors.centerIn: parent
                width: 46
                height: 46
                sprite: toggle.on ? "icon_check" : "icon_close"
                greyed: !toggle.on
            }

            Behavior on x { NumberAnimation { duration: 120; easing.type: Easing.OutQuad } }
        }
    }
}
