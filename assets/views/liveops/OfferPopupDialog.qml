import QtQuick
import Landslide

PopupWindow {
    icon: "feature_sale"
    accent: Theme.epic

    Driver {
        type: "OfferPopupDialog"
        property Item saleTitle: message
        property Item salesItemLayout: offer
        property string iapGridItemTemplate: "OfferPopupGridItemIAP"
        property string shopGridItemTemplate: "OfferPopupGridItemShop"
    }

    Label { id: message; wrap: true; centered: true }
    Stack { id: offer; align: "fill" }
}
