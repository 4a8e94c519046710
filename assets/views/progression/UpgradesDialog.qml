import QtQuick
import Landslide

Page {
    id: page

    color: Theme.sand

    Driver {
        type: "UpgradesDialog"
        property bool showPremiumContainer: true
        property Item endorsementsContainer: endorsements
        property Item endorsementsHeader: points
        property Item upgradesHeader: bought
        property Item secretUpgradesHeaderContainer: secrets
        property Item secretUpgradesHeader: secrets.labelItem
        property Item buyAllUpgradesContainer: buyAll
        property Item upgradesGridLayout: rows
        property Item emptyNotice: nothing
        property string upgradeGridItem: "UpgradeGridItem"
        property string influencerUpgradeGridItem: "InfluencerUpgradeGridItem"
        property Item resourcesPanel: currencies
    }

    component Help: TouchArea {
        width: Theme.touch
        height: Theme.touch
        pressScale: 0.9

        Picture { anchors.centerIn: parent; width: Theme.touch * 0.55; height: width; sprite: "icon_help" }
    }

    ScrollView {
        id: scroll

        anchors { top: header.bottom; bottom: parent.bottom; left: parent.left; right: parent.right }

        Stack {
            id: list

            readonly property real inner: width - 2 * padding

            width: scroll.width
            padding: Theme.gap + 4

            Panel {
                id: endorsements

                width: list.inner
                height: Theme.touch + 44
                color: Theme.shade(Theme.epic)
                visible: false

                Picture { id: rosette; x: 20; y: 14; width: parent.height - 28; height: width; sprite: "tab_endorsements" }
                Label { x: rosette.width + 40; height: parent.height / 2 + 6; verticalAlignment: Text.AlignBottom; key: "upgrades_endorsements"; look: "heading"; color: Theme.white }
                Label { id: points; x: rosette.width + 40; y: parent.height / 2 + 6; width: help.x - x; look: "small"; light: true }
                Help { id: help; objectName: "endorsementsInfo"; anchors.right: open.left; y: 22; handler: "OnEndorsementsInfo" }
                Button { id: open; objectName: "endorsementsButton"; x: parent.width - width - 20; y: 22; width: Theme.landscape ? 220 : 250; look: "gold"; key: "upgrades_endorsements_open"; handler: "OnEndorsementsClick"; Driver { type: "EndorsementButtonNotificationDot" } }
            }

            Strip {
                id: currencies

                visible: false

                Driver { type: "ResourcesPanel"; property Item gridLayout: currencies; property string gridItem: "ResourceGridItem" }
            }

            Tiles { id: rows; width: list.inner; columns: Theme.landscape ? 2 : 1; spacing: Theme.gap + 2 }

            Stack {
                id: nothing

                width: list.inner
                padding: 80
                align: "center"
                visible: false

                Picture { width: 260; height: 260; sprite: "object_magnifier" }
                Label { width: 720; key: "upgrades_none"; color: Theme.slate; wrap: true; centered: true }
            }
        }
    }

    Rectangle {
        id: header

        width: parent.width
        height: Theme.touch + 28
        color: Theme.slate

        Rectangle { y: parent.height - height; width: parent.width; height: Theme.outline; color: Theme.ink }

        Strip {
            x: list.padding
            anchors.verticalCenter: parent.verticalCenter
            spacing: 14
            align: "center"

            Picture { width: Theme.touch * 0.8; height: width; sprite: "tab_upgrades" }
            Stack {
                spacing: 0

                Label { key: "upgrades_title"; look: "heading"; color: Theme.white }
                Strip {
                    spacing: 10

                    Label { key: "upgrades_bought"; look: "small"; light: true }
                    Label { id: bought; look: "number"; font.pixelSize: Theme.smallSize; color: Theme.gold }
                }
            }
            Help { objectName: "upgradesInfo"; handler: "OnUpgradesInfo" }
        }

        Strip {
            x: parent.width - width - list.padding
            y: 12
            spacing: 14

            Button {
                id: secrets
                width: 230
                icon: "object_key"
                color: Theme.shade(Theme.epic)
                handler: "OnSecretUpgradesInfoClick"
                visible: false

                Driver { type: "SecretUpgradeButtonNotificationDot" }
            }
            Button { id: buyAll; width: 270; look: "money"; key: "upgrades_buy_all"; handler: "OnPurchaseAllAvailableUpgradesClick" }
        }
    }
}
