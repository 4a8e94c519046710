import QtQuick
import Landslide

PanelWindow {
    icon: "feature_sale"
    windowHeight: chromeHeight + column.height

    Driver {
        type: "GameSalesDialog"
        property Item progressPanel: steps
        property Item saleTitle: headline
        property Item salesItemLayout: rows
        property Item bottomImage: crowd
        property string progressTemplate: "GameSalesProgressGridItem"
        property string iapTemplate: "GameSalesGridItemIAP"
        property string shopTemplate: "GameSalesGridItemShop"
        property string claimTemplate: "GameSalesGridItemClaim"
    }

    Stack {
        id: column

        width: parent.width
        align: "center"
        spacing: Theme.gap

        Strip { id: steps; spacing: 40 }
        Label { id: headline; width: column.width; look: "heading"; centered: true }
        Stack { id: rows; width: column.width; align: "fill"; spacing: Theme.gap }
        Picture { id: crowd; width: Math.min(column.width, 800); height: width * 0.1875; sprite: "crowd_strip" }
    }
}
