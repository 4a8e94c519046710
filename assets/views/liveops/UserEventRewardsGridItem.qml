import QtQuick
import Landslide

Panel {
    id: row

    height: Theme.landscape ? 540 : 470
    look: "dark"

    Driver {
        type: "UserEventRewardsGridItem"
        property Item background: backdrop
        property Item leaderboardInfoContainer: place
        property Item tierIcon: cup
        property Item positionLabel: position
        property Item levelLabel: level
        property Item completionTimeLabel: time
        property Item rewardsInfoContainer: prize
        property Item rewardsTitle: title
        property Item rewardsDescriptionLabel: description
        property Item rewardsTimerLabel: timer
        property Item badgesGridItem: badge
        property Item statusLabel: status
        absent: ["reachLevelTimerLabel"]
    }

    Picture { id: backdrop; anchors { fill: parent; margins: 10 } mode: "crop"; opacity: 0.15 }

    Item {
        id: place

        x: 24
        y: 20
        width: row.width - 2 * x
        height: 150

        Picture { id: cup; width: 150; height: width }
        Label { id: position; x: 166; width: parent.width - x; height: 76; look: "heading"; light: true }
        Label { id: level; x: position.x; y: 80; height: 64; light: true }
        Label { id: time; x: level.x + level.width + Theme.gap; y: 80; width: parent.width - x; height: 64; light: true }
    }
    Label { id: status; x: 36; y: place.y; width: row.width - 2 * x; height: place.height; light: true; wrap: true; centered: true; fontSizeMode: Text.Fit }

    Panel {
        id: card

        anchors { fill: parent; margins: 20; topMargin: 186 }

        Label { id: title; x: 236; y: 14; width: card.width - x - 20; height: 56; look: "heading"; key: "event_rewards_title" }

        Item {
            id: badge

            anchors.fill: parent

            Driver {
                type: "InventoryGridItem"
                property Item iconImage: emblem
                property Item nameText: badgeName
                property Item descriptionText: badgeLine
                absent: ["countText", "infoButton"]
            }

            Picture { id: emblem; x: 34; y: (card.height - 230) / 2; width: 170; height: width }
            Label { id: badgeName; x: 14; anchors.top: emblem.bottom; width: 210; height: 56; look: "small"; font.weight: Font.Black; centered: true }
            Label { id: badgeLine; anchors.fill: prizeArea; opacity: prize.visible ? 0 : 1; color: Theme.slate; wrap: true; fontSizeMode: Text.Fit }
            Item { id: prizeArea; x: title.x; y: 72; width: title.width; height: card.height - y - 16 }
        }

        Item {
            id: prize

            anchors.fill: parent

            Label { id: timer; x: title.x; y: title.y; width: title.width; height: title.height; font.weight: Font.Black }
            Label { id: description; x: prizeArea.x; y: prizeArea.y; width: prizeArea.width; height: prizeArea.height; wrap: true; fontSizeMode: Text.Fit }
        }
    }
}
