import QtQuick
import Landslide

// A list of recipes under the player's resources and the amount selector. Children go beside the selector.
PanelWindow {
    id: recipeWindow

    default property alias tools: toolbar.data
    property alias introKey: intro.key

    Driver {
        property Item infoBackground: backdrop
        property Item resourcesPanel: wallet
        property Item craftAmountLabel: selector.labelItem
        property Item craftingGridItemLayout: rows
    }

    content: [
        Panel {
            id: header

            width: parent.width
            height: wallet.y + wallet.height + Theme.gap + (Theme.landscape ? 0 : selector.height + Theme.gap)
            look: "dark"

            Picture { id: backdrop; anchors { fill: parent; margins: 10 } mode: "crop"; opacity: 0.35 }
            Label { id: intro; x: Theme.gap; y: 16; width: wallet.width; height: 48; look: "small"; light: true; centered: true }
            Tiles {
                id: wallet

                x: Theme.gap
                y: intro.y + intro.height + 8
                width: (Theme.landscape ? controls.x : parent.width) - 2 * x
                height: 76
                columns: 4
                spacing: 12

                Driver {
                    type: "ResourcesPanel"
                    property Item gridLayout: wallet
                    property string gridItem: "ResourceGridItem"
                }
            }
            Strip {
                id: controls

                x: Theme.landscape ? parent.width - width - Theme.gap : (parent.width - width) / 2
                y: Theme.landscape ? (parent.height - height) / 2 : wallet.y + wallet.height + Theme.gap

                Strip { id: toolbar }
                Button { id: selector; objectName: "amountButton"; width: Theme.landscape ? 260 : 400; look: "gold"; handler: "OnChangeCraftAmountClick" }
            }
        },
        ScrollView {
            id: list

            anchors { fill: parent; topMargin: header.height + Theme.gap }

            Stack { id: rows; width: list.width; spacing: 16 }
        }
    ]
}
