import QtQuick
import Landslide

PanelWindow {
    popup: true
    icon: "surprise_small_open"
    titleKey: "surprise_title"
    windowWidth: 940
    windowHeight: chromeHeight + column.height + Theme.touch + Theme.gap

    Driver {
        type: "SurpriseBoxesRevealDialog"
        property bool forceClose: true
        property bool holdsToasts: true
        property string gridItemPrefab: "SurpriseRevealGridItem"
        property Item gridItemLayout: prizes
        property Item paddingLayout: filler
        property Item buttonPanel: buttons
        property Item pfxHolder: burst
        property int maxRows: 1
        property real paddingFactor: 340
        property real revealDelay: 0.45
        property real closeDelay: 0.5
    }

    Stack {
        id: column

        width: parent.width
        align: "center"
        spacing: 0

        Picture { width: 260; height: 260; sprite: "surprise_large_open" }
        Tiles { id: prizes; columns: Math.max(1, Math.min(3, children.length)); cellWidth: 260 }
        Item { id: filler; width: 1 }
    }

    Item { id: burst; anchors.fill: column }
    TouchArea { anchors.fill: parent; handler: "OnAnywhereClick" }

    Item {
        id: buttons

        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.touch

        Button { objectName: "continueButton"; anchors.centerIn: parent; width: 460; key: "surprise_continue"; look: "money"; handler: "OnContinueClick" }
    }
}
