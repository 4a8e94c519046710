import QtQuick
import Landslide

FeatureButton {
    icon: "feature_gambling"
    key: "gambling_button"
    visible: false

    Driver { type: "GamblingButton" }
}
