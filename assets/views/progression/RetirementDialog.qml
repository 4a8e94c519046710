import QtQuick
import Landslide

PanelWindow {
    icon: "feature_retire"
    accent: Theme.shade(Theme.city)
    titleKey: "RetirementDialog_Title"
    windowWidth: Theme.landscape ? 1240 : 1032
    windowHeight: column.height + chromeHeight

    Driver {
        type: "RetirementDialog"
        property Item infoText: info
        property Item bonusText: bonus
        property Item followerAnimWrapper: stage
        property string followerTemplate: "RetirementFollowers"
        property Item retireButton: retire
        property Item claimButton: claim
        property Item claimPriceText: price.labelItem
        property color defaultColor: Theme.shade(Theme.shade(Theme.money))
        property color noNewFollowersColor: Theme.shade(Theme.red)
    }

    Stack {
        id: column

        width: parent.width
        align: "center"

        Label { id: info; width: column.width - 40; wrap: true; centered: true }

        Panel {
            width: column.width
            height: Theme.landscape ? 250 : 340
            color: Theme.light(Theme.sky)

            Item { id: stage; anchors.fill: parent; anchors.margins: 16 }
        }

        Label { id: bonus; width: column.width; look: "number"; font.pixelSize: Theme.bodySize + 2; wrap: true; centered: true }

        Tiles {
            id: choices

            width: column.width
            columns: 2
            cellHeight: Theme.touch + Theme.smallSize * 3

            Item {
                Button { id: retire; objectName: "retireButton"; width: parent.width; look: "money"; key: "RetirementDialog_Retire"; handler: "OnResetClick" }
                Label { y: retire.height + 8; width: parent.width; look: "small"; key: "RetirementDialog_RetireNote"; color: Theme.slate; wrap: true; centered: true }
            }
            Item {
                Button {
                    id: claim

                    width: parent.width
                    look: "gold"
                    handler: "OnClaimClick"

                    Label { x: 20; width: price.x - x - 8; height: parent.height; look: "heading"; key: "RetirementDialog_Claim"; centered: true }
                    Chip { id: price; x: parent.width - width - 12; anchors.verticalCenter: parent.verticalCenter; width: 180; icon: "resource_premium" }
                }
                Label { y: claim.height + 8; width: parent.width; look: "small"; key: "RetirementDialog_ClaimNote"; color: Theme.slate; wrap: true; centered: true }
            }
        }
    }
}
