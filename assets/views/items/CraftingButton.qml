import QtQuick
import Landslide

FeatureButton {
    icon: "feature_crafting"
    key: "crafting_button"
    visible: false

    Driver { type: "CraftingButton" }
}
