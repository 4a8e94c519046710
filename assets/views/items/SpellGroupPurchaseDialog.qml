import QtQuick
import Landslide

PanelWindow {
    icon: "feature_spells"
    titleKey: "SpellGroupName_supervisors"
    windowHeight: Theme.landscape ? 980 : 1500

    Driver {
        type: "SpellGroupPurchaseDialog"
        property Item spellGroupIcon: portrait
        property Item spellGroupInfoLabel: info
        property Item premiumAmountLabel: gold.labelItem
        property Item buyAmountLabel: selector.labelItem
        property string gridItemTemplate: "SpellGroupPurchaseGridItem"
        property Item gridItemLayout: rows
    }

    Panel {
        id: header

        width: parent.width
        height: Theme.landscape ? 170 : 370
        look: "dark"

        Picture { id: portrait; x: Theme.gap; y: 16; width: Theme.landscape ? 138 : 180; height: width }
        Label {
            id: info

            anchors { left: portrait.right; right: Theme.landscape ? controls.left : parent.right; margins: Theme.gap }
            y: portrait.y
            height: portrait.height
            light: true
            wrap: true
            fontSizeMode: Text.Fit
        }
        Strip {
            id: controls

            x: Theme.landscape ? parent.width - width - Theme.gap : (parent.width - width) / 2
            y: Theme.landscape ? (parent.height - height) / 2 : parent.height - height - Theme.gap
            align: "center"

            Chip { id: gold; icon: "resource_premium" }
            Button { id: selector; objectName: "amountButton"; width: 300; look: "gold"; handler: "OnChangeBuyAmountClick" }
        }
    }

    ScrollView {
        id: list

        anchors { fill: parent; topMargin: header.height + Theme.gap }

        Stack { id: rows; width: list.width; spacing: 16 }
    }
}
