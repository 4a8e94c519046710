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
        anchors.fill: parent
        vertical: Theme.landscape
        horizontal: !Theme.landscape
        indicator: false

        Arrangement { id: buttons; flow: Theme.landscape ? "column" : "row"; spacing: 14; padding: 16 }
    }

    Rectangle {
        y: Theme.landscape ? 0 : bar.height - height
        width: Theme.landscape ? Theme.outline : bar.width
        height: Theme.landscape ? bar.height : Theme.outline
        color: Theme.ink
        opacity: bar.filled ? 1 : 0
    }
}
