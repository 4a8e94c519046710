import QtQuick
import Landslide

Item {
    id: walker

    property alias skin: figure.skin
    property bool influencer: false

    width: influencer ? 144 : 124
    height: 216

    Driver {
        type: "WalkingCharacter"
        property bool isInfluencer: walker.influencer
        property real speed: 0.009
    }

    Picture { anchors.horizontalCenter: parent.horizontalCenter; y: parent.height - 12; width: 100; height: 20; sprite: "figure_shadow" }
    Puppet { id: figure; anchors.fill: parent }
}
