import QtQuick
import Landslide

// A confirmation in the narrator's bubble. Children go between the message and the answers.
NarratorWindow {
    id: dialog

    default property alias details: details.data
    readonly property alias choices: choices

    Driver {
        property Item uncleSam: dialog.narratorItem
        property Item titleText: title
        property Item messageText: message
        property Item closeXButton: close
        property Item acceptButton: choices.accept
        property Item acceptButtonIcon: choices.accept.iconItem
        property Item acceptButtonText: choices.accept.labelItem
        property Item cancelButton: choices.cancel
        property Item cancelButtonIcon: choices.cancel.iconItem
        property Item cancelButtonText: choices.cancel.labelItem
    }

    Label { id: title; height: markup ? font.pixelSize * 1.3 : 0; look: "title"; color: Theme.primary; centered: true }
    Message { id: message }
    Stack { id: details; align: "fill" }
    Choices { id: choices }

    TouchArea {
        id: close

        parent: dialog.bubbleItem
        x: parent.width - width * 0.72
        y: -height * 0.4
        width: Theme.touch
        height: width
        visible: false
        pressScale: 0.88
        handler: "OnCloseButtonClick"

        CloseMark { anchors.centerIn: parent; width: parent.width * 0.76 }
    }
}
