import QtQuick
import Landslide

PanelWindow {
    icon: "feature_ascend"
    accent: Theme.shade(Theme.epic)

    Driver {
        type: "AscensionResourceDialog"
        property string rowTemplate: "AscensionResourceGridItem"
        property Item gridItemLayout: rows
        property Item collectButton: collect
        property Item collectIcon: collect.iconItem
        property Item collectLabel: collect.labelItem
        property Item generationIcon: source
    }

    ScrollView {
        id: scroll

        anchors { top: parent.top; bottom: footer.top; left: parent.left; right: parent.right; bottomMargin: Theme.gap }

        Tiles { id: rows; width: scroll.width; columns: Theme.landscape ? 2 : 1 }
    }

    Strip {
        id: footer

        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }

        Picture { id: source; width: Theme.touch; height: width }
        Button { id: collect; width: 440; look: "money"; handler: "OnCollectClick" }
        Button { objectName: "exchangeButton"; key: "AscensionResourceDialog_Exchange"; handler: "OnExchangeButtonPressed" }
    }
}
