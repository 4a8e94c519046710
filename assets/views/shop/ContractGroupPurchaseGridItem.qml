import QtQuick
import Landslide

Panel {
    id: row

    width: 972
    height: 240

    Driver {
        type: "ContractGroupPurchaseGridItem"
        property Item staticIcon: picture
        property Item animatedIconWrapper: wrapper
        property Item titleLabel: title
        property Item descriptionLabel: description
        property Item timerContainer: timer
        property Item timerLabel: timer.labelItem
        property Item buyButton: buy
        property Item buyLabel: caption
        property Item buyCostIcon: buy.iconItem
        property Item buyCostLabel: buy.labelItem
        absent: ["icon", "label", "backgroundImage", "salePanel", "saleLabel", "newPanel", "infoButton"]
    }

    Panel {
        id: frame

        x: 20
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.landscape ? 150 : 190
        height: width
        look: "inset"

        Picture { id: picture; anchors { fill: parent; margins: 12 } }
        Item { id: wrapper; anchors.fill: picture }
        Chip { id: timer; x: -8; y: parent.height - 36; width: parent.width + 16; height: 52; icon: "icon_clock" }
    }

    Label { id: title; x: frame.x + frame.width + 20; y: 20; width: buy.x - x - 16; height: 56; look: "heading" }
    Label {
        id: description

        anchors { left: title.left; right: title.right; top: title.bottom; bottom: parent.bottom; topMargin: 4; bottomMargin: 20 }
        look: "small"
        color: Theme.slate
        wrap: true
        verticalAlignment: Text.AlignTop
        fontSizeMode: Text.Fit
    }

    Label { id: caption; anchors { left: buy.left; right: buy.right; bottom: buy.top } height: 48; look: "number"; font.pixelSize: Theme.bodySize; centered: true; visible: false }
    Button {
        id: buy

        x: row.width - width - 20
        y: (row.height - height + (caption.visible ? caption.height - 10 : 0)) / 2
        width: Theme.landscape ? 180 : 220
        icon: "resource_contract"
        handler: "OnBuyClick"
    }
}
