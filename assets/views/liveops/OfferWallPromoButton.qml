import QtQuick
import Landslide

FeatureButton {
    color: Theme.gold
    visible: false

    Driver { type: "OfferWallPromoButton" }
}
