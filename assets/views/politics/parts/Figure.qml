import QtQuick
import Landslide

// The root of a character's template. It fills its holder, feet at the bottom.
Item {
    id: figure

    property alias skin: body.skin
    property var outfits: ({})

    anchors.fill: parent

    Driver { type: "CandidateFigure"; property Item puppet: body; property var outfits: figure.outfits }

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.bottom
        width: figure.height * 0.4
        height: width / 5
        sprite: "figure_shadow"
    }
    Puppet { id: body; anchors.fill: parent; animation: "idle" }
}
