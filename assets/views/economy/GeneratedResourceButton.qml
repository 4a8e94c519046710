import QtQuick
import Landslide

FeatureButton {
    visible: false

    Driver { type: "GeneratedResourceButton" }
}
