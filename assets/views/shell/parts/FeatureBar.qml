import QtQuick
import Landslide

// The buttons of the features. It takes no room while they are all hidden.
Rectangle {
    id: bar

    property real length
    readonly property bool filled: visible && (Theme.landscape ? buttons.height : buttons.width) > 0
    readonly property real thickness: filled ? (Theme.landscape ? 156 : 164) : 0

    width: Theme.landscape ? thickness : length
    height: Theme.landscape ? length : thickness
    color: Theme.slate
    visible: false

    Driver {
        type: "FeatureHUDButtonsPanel"
        property Item buttonLayout: buttons
        property var buttonTemplates: [
            "UserEventInfoButton",
            "GeneratedResourceButton",
            "PoliticianButton",
            "GachaBoxButton",
            "ContractsButton",
            "BankAccountButton",
            "CraftingButton",
            "EnchantmentButton",
            "GamblingButton",
            "EpicBadgesButton",
            "ProgressionLeaderboardButton",
            "AscensionLeaderboardButton",
            "GameSalesButton",
            "EventDealsButton",
            "OfferWallButton",
            "OfferWallPromoButton"
        ]
    }

    ScrollView {
        id: scroll

        anchors.fill: parent
        vertical: Theme.landscape
        horizontal: !Theme.landscape
        indicator: false

        // Room at the end for the marker, so that the last button can come out from under it.
        Item {
            width: buttons.width + (Theme.landscape ? 0 : more.room)
            height: buttons.height + (Theme.landscape ? more.room : 0)

            Arrangement { id: buttons; flow: Theme.landscape ? "column" : "row"; spacing: 14; padding: 16 }
        }
    }

    // Says how many buttons lie out of sight, ahead or, at the end, behind, and brings them in when it is tapped.
    MouseArea {
        id: more

        readonly property real room: 132
        readonly property real start: Theme.landscape ? scroll.contentY : scroll.contentX
        readonly property real end: start + (Theme.landscape ? scroll.height : scroll.width) - room
        readonly property int ahead: count(false)
        readonly property int behind: count(true)

        // The buttons that reach under the marker or past it, or, behind, that start before the bar does.
        function count(back: bool): int {
            let found = 0
            for (let index = 0; index < buttons.children.length; ++index) {
                const button = buttons.children[index]
                const from = Theme.landscape ? button.y : button.x
                const to = from + (Theme.landscape ? button.height : button.width)
                if (button.visible && (back ? from < start - 1 : to > end + 1))
                    ++found
            }
            return found
        }

        objectName: "moreButtons"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: Theme.landscape ? bar.width : room
        height: Theme.landscape ? room : bar.height
        visible: ahead > 0 || behind > 0
        onClicked: {
            const step = ahead > 0 ? 0.75 : -scroll.rangeX - scroll.rangeY
            Theme.landscape ? scroll.moveBy(0, scroll.height * step) : scroll.moveBy(scroll.width * step, 0)
        }

        Rectangle { anchors.fill: parent; color: bar.color }
        Rectangle {
            width: Theme.landscape ? parent.width : Theme.outline
            height: Theme.landscape ? Theme.outline : parent.height
            color: Theme.ink
        }
        Panel {
            anchors.centerIn: parent
            width: 108
            height: 108
            radius: width / 2
            color: Theme.gold

            // In the middle of the bar, those behind are counted above those ahead, each with its arrow.
            Column {
                readonly property bool both: more.ahead > 0 && more.behind > 0

                id: counts
                anchors.centerIn: parent
                spacing: -6

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 2
                    visible: counts.both

                    Picture {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 30
                        height: width
                        rotation: (Theme.landscape ? 90 : 0) + 180
                        sprite: "icon_arrow_right"
                    }
                    Label { objectName: "behindLabel"; markup: "+" + more.behind; look: "body" }
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 2

                    Label {
                        objectName: "label"
                        markup: "+" + (more.ahead > 0 ? more.ahead : more.behind)
                        look: counts.both ? "body" : "heading"
                    }
                    Picture {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 30
                        height: width
                        rotation: Theme.landscape ? 90 : 0
                        sprite: "icon_arrow_right"
                        visible: counts.both
                    }
                }
                Picture {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 40
                    height: width
                    rotation: (Theme.landscape ? 90 : 0) + (more.ahead > 0 ? 0 : 180)
                    sprite: "icon_arrow_right"
                    visible: !counts.both
                }
            }
        }
    }

    Rectangle {
        y: Theme.landscape ? 0 : bar.height - height
        width: Theme.landscape ? Theme.outline : bar.width
        height: Theme.landscape ? bar.height : Theme.outline
        color: Theme.ink
        opacity: bar.filled ? 1 : 0
    }
}
