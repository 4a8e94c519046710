import QtQuick
import Landslide
import "parts"

ServiceSheet {
    titleKey: "checkout_title"
    noteKey: "checkout_local_note"
    icon: "tab_shop"

    Driver {
        type: "CheckoutWindow"
        property Item titleLabel: name
        property Item descriptionLabel: description
        property Item priceLabel: price
    }

    Label { id: name; look: "heading"; centered: true; plain: true }
    Label { id: description; centered: true; wrap: true; plain: true }

    Panel {
        height: Theme.touch
        look: "inset"

        Label { id: price; anchors.fill: parent; look: "title"; centered: true; plain: true }
    }

    Tiles {
        columns: 2

        Button { objectName: "cancelButton"; key: "Cancel"; look: "quiet"; handler: "Close" }
        Button { objectName: "confirmButton"; key: "checkout_confirm"; look: "money"; handler: "OnConfirmClick" }
    }
}
