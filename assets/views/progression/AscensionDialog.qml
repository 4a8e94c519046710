import QtQuick
import Landslide

PanelWindow {
    icon: "feature_ascend"
    accent: Theme.shade(Theme.epic)
    windowWidth: Theme.landscape ? 1240 : 1032
    windowHeight: column.height + chromeHeight

    Driver { type: "AscensionDialog"; property Item infoLabel: info }

    component Terms: Panel {
        property alias titleKey: title.key
        property alias listKey: list.key

        Label { id: title; y: 16; width: parent.width; look: "heading"; centered: true }
        Label { id: list; x: 16; y: title.y + title.height + 4; width: parent.width - 32; look: "small"; wrap: true; centered: true }
    }

    Stack {
        id: column

        width: parent.width
        align: "center"

        Strip {
            align: "end"

            Repeater {
                model: 4

                Picture {
                    required property int index

                    width: (Theme.landscape ? 100 : 140) + index * 30
                    height: width
                    sprite: "resource_ascension_tier" + (index + 1)
                }
            }
        }
        Label { id: info; width: column.width - 40; wrap: true; centered: true }
        Tiles {
            width: column.width
            columns: 2
            cellHeight: Theme.landscape ? 190 : 230

            Terms { color: Theme.mix(Theme.white, Theme.red, 0.2); titleKey: "AscensionDialog_Lose"; listKey: "AscensionDialog_LoseList" }
            Terms { color: Theme.mix(Theme.white, Theme.money, 0.25); titleKey: "AscensionDialog_Keep"; listKey: "AscensionDialog_KeepList" }
        }
        Button { objectName: "ascendButton"; width: 440; look: "gold"; key: "more_ascend"; handler: "OnAscendClick" }
    }
}
