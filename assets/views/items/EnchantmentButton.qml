import QtQuick
import Landslide

FeatureButton {
    id: button

    visible: false

    Driver { type: "EnchantmentButton"; property Item rarityBackground: backing }

    Picture { id: backing; parent: button.iconItem; anchors.fill: parent; z: -1 }
}
