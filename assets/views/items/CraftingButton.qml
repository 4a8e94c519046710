import QtQuick
import Landslide

FeatureButton {
    icon: "feature_crafting"
    visible: false

    Driver { type: "CraftingButton" }
}
