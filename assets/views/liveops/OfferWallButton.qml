import QtQuick
import Landslide

FeatureButton {
    icon: "feature_offer_wall"
    key: "offer_wall_button"
    visible: false

    Driver { type: "OfferWallButton" }
}
