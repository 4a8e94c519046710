import QtQuick
import Landslide

// A room at the size that it was drawn for; the floor scales it.
Item {
    property alias room: background.sprite

    width: 1080
    height: 300

    Driver {
        type: "InvestmentCharactersManager"
        property Item container: people
        property var stoppingPoints: [-420, -280, -140, 0, 140, 280, 420]
    }
    Driver {
        type: "InvestmentBackgroundImagesManager"
        property Item imagesHolder: layers
        property Item backgroundImage: background
    }

    Picture {
        id: background

        anchors.fill: parent

        Driver {
            type: "VaultItemAppearAnimation"
            property Item whiteImage: flash
            property bool animateScale: false
            property real revealTime: 0.6
        }

        Picture { id: flash; anchors.fill: parent; visible: false; sprite: "fx_glow"; mode: "stretch" }
    }

    Item {
        id: layers

        anchors.fill: parent

        Item { objectName: "layer0"; anchors.fill: parent }
    }

    // Placed so that the walkers' feet meet the floorboards.
    Item { id: people; y: 233; width: parent.width }
}
