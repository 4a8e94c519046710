import QtQuick
import Landslide

PanelWindow {
    icon: "feature_contracts"

    Driver {
        type: "ContractsDialog"
        property Item remainingTime: time
        property Item premiumCurrencyContainer: gold
        property Item premiumCurrencyAmount: gold.labelItem
        property Item contractsCurrencyContainer: favours
        property Item contractsCurrencyAmount: favours.labelItem
        property Item contractsCurrencyParticles: sparkles
        property Item particleAnimation_All: rising
        property Item particleAnimation_Notched: falling
        property Item contractAnimator: animator
        property string contractsGridItemTemplate: "ContractsGridItem"
        property Item contractsGridItemLayout: rows
        property Item scrollView: list
        property Item trophyTabButton: trophy
        property list<Item> selectedTabs: [daily.on, weekly.on, trophy.on]
        property list<Item> notSelectedTabs: [daily.off, weekly.off, trophy.off]
    }

    component ContractsTab: Tab {
        property string sprite
        readonly property alias on: lit
        readonly property alias off: dim

        selected: lit.visible
        handler: "SelectPanel"
        key: "contracts_tab_" + argument
        labelItem.leftPadding: lit.width

        Picture { id: lit; x: 18; anchors.verticalCenter: parent.verticalCenter; width: parent.height * 0.7; height: width; sprite: parent.parent.sprite; visible: false }
        Picture { id: dim; anchors.fill: lit; sprite: lit.sprite; opacity: 0.6 }
    }

    TabRow {
        id: tabs

        width: parent.width

        ContractsTab { id: daily; objectName: "dailyTab"; argument: "Daily"; sprite: "object_stopwatch" }
        ContractsTab { id: weekly; objectName: "weeklyTab"; argument: "Weekly"; sprite: "object_calendar" }
        ContractsTab { id: trophy; objectName: "trophyTab"; argument: "Trophy"; sprite: "feature_trophies" }
    }

    Panel {
        id: header

        y: tabs.height + 16
        z: 1
        width: parent.width
        height: wallet.height + 28
        look: "dark"

        Label { id: time; x: 30; width: wallet.x - x - 12; height: parent.height; light: true }
        Strip {
            id: wallet

            x: parent.width - width - 20
            y: 14
            spacing: 12

            Chip { id: gold; width: 220; icon: "resource_premium" }
            Chip {
                id: favours

                width: 220
                icon: "resource_contract"

                Item {
                    id: sparkles

                    anchors.centerIn: favours.iconItem
                    visible: false

                    Particles { id: rising; sprites: ["fx_sparkle", "resource_contract"]; count: 8; looping: true; autoPlay: true; speed: 420; size: 44 }
                    Particles { id: falling; sprites: rising.sprites; count: 8; looping: true; autoPlay: true; speed: 220; size: 44; direction: 270; visible: false }
                }
                Animator {
                    id: animator

                    Clip {
                        name: "ContractsEarned"

                        NumberAnimation { target: favours; property: "scale"; to: 1.2; duration: 120 }
                        NumberAnimation { target: favours; property: "scale"; to: 1; duration: 450; easing.type: Easing.OutBounce }
                    }
                }
            }
        }
    }

    ScrollView {
        id: list

        anchors { fill: parent; topMargin: header.y + header.height + 16 }

        Tiles { id: rows; width: list.width; columns: Theme.landscape ? 2 : 1; spacing: 16; cellHeight: Theme.landscape ? 196 : 230 }
    }
}
