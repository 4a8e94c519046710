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

        Arrangement { id: buttons; flow: Theme.landscape ? "column" : "row"; spacing: 14; padding: 16 }
    }

    // Says that more buttons lie past the end of the bar, and brings them in when it is tapped.
    MouseArea {
        id: more

        readonly property bool ahead: Theme.landscape ? scroll.contentY < scroll.rangeY - 1 : scroll.contentX < scroll.rangeX - 1

        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: Theme.landscape ? bar.width : 72
        height: Theme.landscape ? 60 : bar.height
        enabled: ahead
        opacity: ahead ? 1 : 0
        onClicked: Theme.landscape ? scroll.moveBy(0, scroll.height * 0.75) : scroll.moveBy(scroll.width * 0.75, 0)

        Behavior on opacity { NumberAnimation { duration: 150 } }

        Rectangle {
            anchors.fill: parent

            gradient: Gradient {
                orientation: Theme.landscape ? Gradient.Vertical : Gradient.Horizontal

                GradientStop { position: 0; color: Qt.alpha(bar.color, 0) }
                GradientStop { position: 0.55; color: bar.color }
            }
        }
        Picture {
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: Theme.landscape ? 0 : 8
            anchors.verticalCenterOffset: Theme.landscape ? 6 : 0
            width: Theme.landscape ? 44 : 52
            height: width
            rotation: Theme.landscape ? 90 : 0
            sprite: "icon_arrow_right"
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
