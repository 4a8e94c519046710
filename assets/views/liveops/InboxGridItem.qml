import QtQuick
import Landslide

Panel {
    width: 940
    height: Math.max(208, words.height + 48)

    Driver {
        type: "InboxGridItem"
        property Item inboxItemName: sent
        property Item inboxItemDescription: description
        property Item rewardIcon: picture
    }

    Panel {
        id: plinth

        x: 24
        anchors.verticalCenter: parent.verticalCenter
        width: 160
        height: width
        look: "inset"

        Picture { id: picture; anchors { fill: parent; margins: 16 } sprite: "icon_mail" }
    }

    Stack {
        id: words

        x: plinth.x + plinth.width + 24
        anchors.verticalCenter: parent.verticalCenter
        width: claim.x - x - 20
        spacing: 4

        Label { id: sent; width: words.width; look: "small"; color: Theme.slate; plain: true }
        Label { id: description; width: words.width; wrap: true; plain: true }
    }

    Button {
        id: claim

        objectName: "claimButton"
        x: parent.width - width - 24
        anchors.verticalCenter: parent.verticalCenter
        width: 220
        look: "money"
        key: "inbox_claim"
        handler: "OnClaimClick"
    }
}
