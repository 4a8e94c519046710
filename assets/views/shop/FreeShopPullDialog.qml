import QtQuick
import Landslide

PanelWindow {
    icon: "surprise_small"
    titleKey: "DialogTitle_FreePullDialog"
    windowHeight: chromeHeight + column.height

    Driver {
        type: "FreeShopPullDialog"
        property Item infoLabel: info
        property Item gridItemLayout: prizes
        property string gridItemTemplate: "SurpriseRevealGridItem"
        property Item claimButton: claim
        property Item timerLabel: timer
    }

    Stack {
        id: column

        width: parent.width
        align: "center"
        spacing: Theme.gap

        Picture { width: Theme.landscape ? 220 : 300; height: width; sprite: "surprise_small" }
        Label { id: info; width: column.width; centered: true; wrap: true }
        Tiles { id: prizes; width: column.width; columns: Theme.landscape ? 8 : 4 }
        Label { id: timer; width: column.width; look: "heading"; centered: true }
        Button { id: claim; width: 460; key: "shop_open_box"; look: "money"; handler: "ClaimBox" }
    }
}
