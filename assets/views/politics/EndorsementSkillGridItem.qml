import QtQuick
import Landslide

Panel {
    id: card

    width: 936
    height: Math.max(Theme.touch + 48, words.height + 32)

    Driver {
        type: "EndorsementSkillGridItem"
        property Item skillIcon: picture
        property Item skillBackground: ground
        property color backgroundBasic: Theme.white
        property color backgroundSuper: Theme.mix(Theme.white, Theme.gold, 0.4)
        property Item skillName: name
        property Item skillLevel: level
        property Item skillTypeIcon: star
        property Item prereqContainer: lock
        property Item skillPrereqs: needs
        property Item skillDesc: description
        property Item resetButton: reset
        property Item skillUpButton: raise
        property Item skillUpLabel: unit
        property Item skillUpNumber: cost
        property Item maxedCheckmark: tick
    }

    Panel { id: ground; anchors.fill: parent }
    Picture { id: picture; x: 20; y: 14; width: Theme.touch * 0.8; height: width }
    Picture { id: star; x: 8; y: 6; width: 48; height: 48; sprite: "icon_star" }
    Label { id: level; x: picture.x; y: picture.y + picture.height; width: picture.width; look: "number"; font.pixelSize: Theme.smallSize; centered: true }

    Stack {
        id: words

        x: picture.width + 40
        anchors.verticalCenter: parent.verticalCenter
        width: action.x - x - 14
        spacing: 4

        Label { id: name; width: words.width; look: "heading"; font.pixelSize: Theme.bodySize }
        Label { id: description; width: words.width; look: "small"; color: Theme.slate; wrap: true }
        Panel {
            id: lock

            width: words.width
            height: needs.height + 20
            look: "dark"
            radius: 16

            Label { id: needs; x: 16; y: 10; width: lock.width - 32; font.pixelSize: Theme.smallSize - 4; light: true; wrap: true }
        }
    }

    Item {
        id: action

        x: card.width - width - 18
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.landscape ? 140 : 176
        height: Theme.touch

        Button {
            id: raise

            anchors.fill: parent
            look: "money"
            glossy: false
            handler: "OnSkillUpClick"

            Label { id: cost; width: parent.width; height: parent.height * 0.62; look: "number"; color: raise.textColor; centered: true }
            Label { id: unit; y: parent.height * 0.54; width: parent.width; font.pixelSize: Theme.smallSize - 3; color: raise.textColor; centered: true }
        }
        Button { id: reset; anchors.fill: parent; look: "danger"; icon: "icon_refresh"; handler: "OnResetClick" }
        Picture { id: tick; anchors.fill: parent; anchors.margins: 16; sprite: "icon_check" }
    }
}
