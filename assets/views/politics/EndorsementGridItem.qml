import QtQuick
import Landslide

Panel {
    id: row

    width: 972
    height: header.height + (skills.visible ? skills.height + 18 : 0)
    color: Theme.sand

    Driver {
        type: "EndorsementGridItem"
        property Item endorsementIcon: picture
        property Item endorsementName: name
        property Item endorsementDesc: description
        property Item endorsementAmount: amount
        property Item skillsLabel: toggle.labelItem
        property Item skillsButtonRedDot: toggle
        property Item skillsContainer: skills
        property string skillTemplate: "EndorsementSkillGridItem"
    }

    Item {
        id: header

        width: row.width
        height: Math.max(Theme.touch + 36, words.height + 28)

        Picture { id: picture; x: 20; anchors.verticalCenter: parent.verticalCenter; width: Theme.touch; height: width }
        Stack {
            id: words

            x: picture.width + 40
            anchors.verticalCenter: parent.verticalCenter
            width: amount.x - x - 12
            spacing: 0

            Label { id: name; width: words.width; look: "heading"; font.pixelSize: Theme.bodySize }
            Label { id: description; width: words.width; look: "small"; color: Theme.slate; wrap: true }
        }
        Label { id: amount; x: toggle.x - width - 12; width: 130; height: header.height; look: "number"; font.pixelSize: Theme.smallSize; centered: true }
        Button {
            id: toggle

            x: header.width - width - 20
            anchors.verticalCenter: parent.verticalCenter
            width: 180
            handler: "OnSkillsButtonClick"

            Driver { type: "EndorsementShowHideButtonNotificationDot" }
        }
    }

    Tiles { id: skills; x: 18; y: header.height; width: row.width - 36; columns: Theme.landscape ? 2 : 1; spacing: 12 }
}
