import QtQuick
import Landslide

// A panel, so that the shop's questions can open above it.
PanelWindow {
    icon: "feature_sale"
    accent: Theme.epic
    windowWidth: 940
    windowHeight: chromeHeight + column.height

    Driver {
        type: "OfferPopupDialog"
        property Item saleTitle: message
        property Item salesItemLayout: offer
        property string iapGridItemTemplate: "OfferPopupGridItemIAP"
        property string shopGridItemTemplate: "OfferPopupGridItemShop"
    }

    Stack {
        id: column

        width: parent.width
        align: "fill"

        Label { id: message; wrap: true; centered: true }
        Stack { id: offer; align: "fill" }
    }
}
