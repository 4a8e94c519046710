import QtQuick
import Landslide

// Stands in front of a floor that is for sale. A tap anywhere on the floor buys it.
Item {
    id: poster

    property string backdrop

    Driver {
        type: "PosterBuy"
        property string normalPoster: "floor_poster"
        property string disabledPoster: "floor_poster_disabled"
        property Item poster: paper
        property Item investmentIcon: icon
        property Item investmentNameLabel: name
        property Item investmentBuyPriceLabel: price
        property Item actionLabel: action
        property Item actionButton: touch
    }

    Picture { anchors.fill: parent; sprite: poster.backdrop }
    TouchArea { id: touch; anchors.fill: parent; handler: "OnBuyInvestmentClick" }

    Picture {
        id: paper

        anchors.centerIn: parent
        width: 660
        height: 250
        rotation: -1.2
        scale: touch.down ? 0.96 : 1
        sprite: "floor_poster"

        Picture { id: icon; x: 34; y: 46; width: 160; height: 160; greyed: !action.visible }
        Label { id: name; x: 204; y: 30; width: 424; height: 62; look: "heading"; font.pixelSize: 44; centered: true }
        Label { id: price; x: 222; y: 98; width: 388; height: 70; look: "number"; font.pixelSize: 50; centered: true }
        Label { id: action; x: 204; y: 172; width: 424; height: 50; look: "heading"; font.pixelSize: 34; centered: true }
        Label { anchors.fill: action; opacity: action.visible ? 0 : 1; key: "investment_keep_saving"; font.pixelSize: 30; color: Theme.slate; centered: true }

        SequentialAnimation on rotation {
            loops: Animation.Infinite
            running: action.visible && Stage.shown

            NumberAnimation { to: 1.2; duration: 900; easing.type: Easing.InOutSine }
            NumberAnimation { to: -1.2; duration: 900; easing.type: Easing.InOutSine }
        }
    }
}
