import QtQuick
import Landslide
import "../parts"

BankWindow {
    Driver {
        type: "OffshoreAccountDialog"
        property Item electionGold: election.labelItem
        property Item adGold: ad.labelItem
        property Item dailyChallengeGold: contract.labelItem
    }

    component Source: Panel {
        property alias icon: picture.sprite
        property alias key: name.key
        readonly property Item labelItem: amount.labelItem

        height: amount.height + 16
        look: "inset"

        Picture { id: picture; x: 16; y: 8; width: amount.height; height: width }
        Label { id: name; x: picture.width + 36; width: amount.x - x; height: parent.height }
        Chip { id: amount; x: parent.width - width - 16; y: 8; width: 190; icon: "resource_premium" }
    }

    Source { id: election; icon: "object_ballot"; key: "bank_source_election" }
    Source { id: ad; icon: "icon_video"; key: "bank_source_ad" }
    Source { id: contract; icon: "feature_contracts"; key: "bank_source_contract" }
}
