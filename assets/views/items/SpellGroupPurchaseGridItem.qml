import QtQuick
import Landslide

Panel {
    width: parent ? parent.width : 0
    height: Theme.landscape ? 196 : 284

    Driver {
        type: "SpellGroupPurchaseGridItem"
        property Item icon: picture
        property Item label: name
        property Item spellDescriptionLabel: description
        property Item timerContainer: timer
        property Item timerLabel: timer.labelItem
        property Item buyButton: buy
        property Item buyLabel: buy.labelItem
        property Item costContainer: price
        property Item costIcon: price.iconItem
        property Item costLabel: price.labelItem
    }

    Picture { id: picture; x: Theme.gap; anchors.verticalCenter: parent.verticalCenter; width: 156; height: width }
    Label { id: name; anchors { left: picture.right; right: buy.left; margins: Theme.gap } y: 14; height: 60; look: "heading" }
    Label {
        id: description

        anchors { left: name.left; right: name.right; top: name.bottom; bottom: timer.top }
        look: "small"
        color: Theme.slate
        wrap: true
        verticalAlignment: Text.AlignTop
        fontSizeMode: Text.Fit
    }
    Chip { id: timer; x: name.x; y: parent.height - height - 14; width: 280; icon: "icon_clock"; pale: true; visible: false }

    Chip { id: price; x: buy.x; y: (buy.y - height) / 2 + 2; width: buy.width; icon: "resource_premium"; pale: true }
    Button {
        id: buy

        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.gap }
        width: 230
        look: "money"
        handler: "OnBuyClick"
    }
}
