import QtQuick
import Landslide

// Its emblem is the book of the More page: a question mark is the picture of a help button, and would look like one.
PanelWindow {
    icon: "object_book"
    windowHeight: Theme.landscape ? 860 : 1480

    Driver {
        type: "GameHelpDialog"
        property Item helpImage: picture
        property Item hintLabel: hint
        property Item descLabel: description
        property Item scroll: list
        property Item pagePanel: paging
        property Item pageLabel: page
    }

    Panel {
        id: stage

        width: Theme.landscape ? 540 : parent.width
        height: Theme.landscape ? paging.y - Theme.gap : 440
        look: "dark"
        clip: true

        Picture { anchors.fill: parent; anchors.margins: 10; sprite: "fx_rays"; opacity: 0.3 }
        Picture { id: picture; anchors.fill: parent; anchors.margins: Theme.landscape ? 100 : 56 }
    }

    ScrollView {
        id: list

        anchors.fill: parent
        anchors.leftMargin: Theme.landscape ? stage.width + Theme.gap : 0
        anchors.topMargin: Theme.landscape ? 0 : stage.height + Theme.gap
        anchors.bottomMargin: paging.height + Theme.gap

        Stack {
            width: list.width
            padding: Theme.gap
            align: "fill"

            Label { id: hint; look: "heading"; color: Theme.shade(Theme.primary); wrap: true }
            Label { id: description; font.pixelSize: Theme.bodySize + 6; lineHeight: 1.15; wrap: true }
        }
    }

    Strip {
        id: paging

        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height
        align: "center"

        Button { objectName: "previousButton"; width: 220; icon: "icon_arrow_left"; handler: "OnPrevPage" }
        Label { id: page; width: 240; look: "number"; centered: true }
        Button { objectName: "nextButton"; width: 220; icon: "icon_arrow_right"; handler: "OnNextPage" }
    }
}
