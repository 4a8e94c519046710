import QtQuick
import Landslide

// The head of a sale's row.
Panel {
    id: card

    readonly property alias buttonItem: action
    readonly property real headHeight: Theme.landscape ? 180 : 270

    height: headHeight

    Driver {
        property Item textName: name
        property Item textDescription: description
        property Item textButton: action.labelItem
        property Item buttonSale: action
        property Item textTimer: timer.labelItem
        property Item containerTimer: timer
        property Item imageSaleIcon: picture
    }

    Picture { id: picture; x: 20; y: (card.headHeight - height) / 2; width: Theme.landscape ? 150 : 180; height: width }
    Label { id: name; x: picture.width + 40; y: 22; width: (Theme.landscape ? timer.x : card.width) - x - 20; height: 60; look: "heading" }
    Label { id: description; x: name.x; y: 86; width: (Theme.landscape ? timer.x : action.x) - x - 16; height: Theme.landscape ? 76 : 110; look: "small"; wrap: true; verticalAlignment: Text.AlignTop }
    Chip {
        id: timer

        x: Theme.landscape ? action.x - width - Theme.gap : name.x
        y: Theme.landscape ? (card.headHeight - height) / 2 : card.headHeight - height - 16
        width: 250
        height: 60
        icon: "icon_clock"
        pale: true
    }
    Button {
        id: action

        x: card.width - width - Theme.gap
        y: Theme.landscape ? (card.headHeight - height) / 2 : card.headHeight - height - Theme.gap
        width: 240
        handler: "OnButtonClick"
    }
}
