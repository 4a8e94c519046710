import QtQuick
import Landslide

Panel {
    id: row

    width: 900
    height: Theme.touch + 2 * Theme.gap
    radius: 17

    Driver {
        type: "GameSalesGridItemClaim"
        property Item label: description
        property Item claimButton: claim
        property Item claimIcon: claim.iconItem
        property Item claimLabel: claim.labelItem
        property Item redDotHolder: dot
        property Item alreadyClaimedLabel: claimed
    }

    Picture { id: gift; x: Theme.gap; y: Theme.gap; width: Theme.touch; height: width; sprite: "icon_gift" }
    Label { id: description; anchors { left: gift.right; right: claim.left; margins: Theme.gap } height: row.height }
    Button { id: claim; x: row.width - width - Theme.gap; y: Theme.gap; width: 260; handler: "OnClaimClick" }
    Item { id: dot; anchors.fill: claim }
    Label { id: claimed; anchors.fill: claim; key: "sale_claimed"; look: "heading"; color: Theme.slate; centered: true }
}
