import QtQuick
import Landslide

FeatureButton {
    icon: "icon_gift"
    visible: false

    Driver { type: "UserEventSalesButton"; property Item lockedSprite: lock }
    Driver { type: "UserEventSalesNotificationDot" }

    Picture { id: lock; anchors.right: parent.right; width: 56; height: 56; sprite: "icon_lock" }
}
