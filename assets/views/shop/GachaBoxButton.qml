import QtQuick
import Landslide

FeatureButton {
    id: button

    icon: "box_gear"
    key: "gacha_box_button"

    Driver { type: "GachaBoxButton"; property Item notifDot: button }
    Driver { type: "GachaBoxNotificationDot" }
}
