import QtQuick
import Landslide

PopupWindow {
    icon: "tab_politicians"

    Driver { type: "PoliticianSummaryDialog"; property Item descriptionPanelTitle: heading; property Item descriptionPanelDescription: explanation }

    Item {
        height: 250

        Row {
            anchors.centerIn: parent
            spacing: -30

            Repeater {
                model: ["paige_turner", "chuck_wagon", "skye_scraper", "granny_ballot"]

                Panel {
                    required property int index
                    required property string modelData

                    width: 220
                    height: 220
                    rotation: index * 6 - 9
                    color: Theme.rarity[index]

                    Picture { anchors.fill: parent; anchors.margins: Theme.outline; sprite: "portrait_" + modelData }
                }
            }
        }
    }
    Label { id: heading; look: "heading"; centered: true }
    Label { id: explanation; wrap: true; centered: true }
}
