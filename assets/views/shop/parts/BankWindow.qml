import QtQuick
import Landslide

// An account's picture and balance. The window's children stand between its text and its button.
PanelWindow {
    id: dialog

    default property alias sources: extras.data

    icon: "feature_offshore"
    windowHeight: chromeHeight + details.y + details.height

    Driver {
        property Item banner: picture
        property Item progressBar: balance
        property Item infoLabel: info
        property Item purchaseButton: buy
        property Item purchaseCostIcon: buy.iconItem
        property Item purchaseCostLabel: buy.labelItem
    }

    Sunburst {
        id: backdrop

        width: Theme.landscape ? 660 : parent.width
        height: Theme.landscape ? details.height : 480
        sprite: "backdrop_teal"

        Picture { id: picture; anchors.fill: parent; anchors.margins: 24 }
    }

    Stack {
        id: details

        x: Theme.landscape ? backdrop.width + 2 * Theme.gap : 0
        y: Theme.landscape ? 0 : backdrop.height + Theme.gap
        width: parent.width - x
        align: "fill"
        spacing: Theme.gap

        ProgressBar { id: balance; height: 76; fillColor: Theme.gold }
        Label { id: info; centered: true; wrap: true }
        Stack { id: extras; align: "fill"; spacing: 10 }
        Label { key: "bank_withdraw"; look: "heading"; centered: true }
        Button { id: buy; look: "money"; handler: "OnPurchaseClick" }
    }
}
