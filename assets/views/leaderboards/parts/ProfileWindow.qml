import QtQuick
import Landslide

// The player's card, the rows around the player, and buttons. Children go on the card, below the name and the place.
PanelWindow {
    id: dialog

    default property alias details: details.data
    property alias buttons: buttons.data
    property string rowTemplate
    readonly property alias backdropItem: backdrop
    readonly property alias emblemItem: emblem
    readonly property alias captionItem: caption
    readonly property real sideWidth: Theme.landscape ? 600 : body.width

    Driver {
        property Item profilePanel: card
        property Item playerInfoPanel: card
        property string gridItemTemplate: dialog.rowTemplate
        property Item gridItemLayout: rows
    }

    Item {
        id: body

        anchors.fill: parent

        Panel {
            id: card

            width: dialog.sideWidth
            height: Theme.landscape ? buttons.y - Theme.gap : 440
            look: "dark"
            visible: false

            Driver {
                type: "LeaderboardPlayerInfoPanel"
                property Item nameInfoButton: rename
                property Item nameLabel: name
                property Item positionLabel: place
                property Item positionChangeContainer: change
                property Item positionUpIcon: up
                property Item positionDownIcon: down
                property Item positionChangeLabel: moved
            }

            Picture { id: backdrop; anchors.fill: parent; anchors.margins: 14; mode: "crop"; opacity: 0.3 }
            Picture { anchors.centerIn: emblem; width: emblem.width * 1.2; height: width; sprite: "fx_rays"; opacity: 0.2 }
            Picture { id: emblem; x: Theme.landscape ? (card.width - width) / 2 : 40; y: 40; width: 220; height: width }

            Item {
                id: standing

                x: Theme.landscape ? 32 : 300
                y: Theme.landscape ? 276 : 36
                width: card.width - x - 32

                Label { id: caption; width: parent.width; height: 60; look: "heading"; color: Theme.gold; centered: Theme.landscape }
                Strip {
                    x: Theme.landscape ? (standing.width - width) / 2 : 0
                    y: 56
                    align: "center"
                    spacing: 24

                    Label { id: place; look: "number"; font.pixelSize: 96; outlined: true }
                    Strip {
                        id: change

                        align: "center"
                        spacing: 4

                        Picture { id: up; width: 56; height: 56; sprite: "icon_arrow_up" }
                        Picture { id: down; width: 56; height: 56; sprite: "icon_arrow_down" }
                        Label { id: moved; look: "number"; font.pixelSize: 38; light: true; opacity: up.visible || down.visible ? 1 : 0 }
                    }
                }
                Label { id: name; y: 176; width: parent.width; height: 52; plain: true; light: true; centered: Theme.landscape }
            }

            IconButton { id: rename; x: card.width - width - 20; y: 20; icon: "icon_edit"; handler: "OnNameInfoClick" }
            Item { id: details; x: 24; y: Theme.landscape ? 520 : 284; width: card.width - 48; height: card.height - y - 20 }
        }

        ScrollView {
            id: list

            x: Theme.landscape ? card.width + Theme.gap * 1.5 : 0
            y: Theme.landscape ? 0 : card.height + Theme.gap
            width: body.width - x
            height: note.y - y

            Stack { id: rows; width: list.width; spacing: Theme.landscape ? 16 : 10 }
        }

        LocalNote { id: note; x: list.x; y: (Theme.landscape ? body.height : buttons.y - 8) - height; width: list.width }
        Tiles { id: buttons; y: body.height - Theme.touch; width: dialog.sideWidth; columns: children.length; cellHeight: Theme.touch }
    }
}
