import QtQuick
import Landslide

Panel {
    id: field

    readonly property string widget: "TextField"
    property bool interactable: true
    property string handler
    readonly property var argument: text
    property alias text: input.text
    property alias maximumLength: input.maximumLength
    property alias hintKey: hint.key
    property bool secret: false

    implicitWidth: 600
    implicitHeight: Theme.touch
    border.color: input.activeFocus ? Theme.primary : Theme.ink

    Label {
        id: hint

        anchors.fill: input
        leftPadding: input.leftPadding
        color: Theme.slate
        opacity: input.text ? 0 : 0.8
    }

    TextInput {
        id: input

        anchors.fill: parent
        leftPadding: Theme.gap
        rightPadding: Theme.gap
        clip: true
        enabled: field.interactable
        echoMode: field.secret ? TextInput.Password : TextInput.Normal
        color: Theme.ink
        font: hint.font
        verticalAlignment: TextInput.AlignVCenter
        onTextEdited: Stage.raise(field, "edited")
        onAccepted: Stage.raise(field, "clicked")
    }
}
