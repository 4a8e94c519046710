import QtQuick
import Landslide

FeatureButton {
    color: Theme.epic
    visible: false

    Driver { type: "UserEventInfoButton"; property Item lockedSprite: lock }
    Driver { type: "UserEventInfoNotificationDot" }

    Picture { id: lock; anchors { right: parent.right; bottom: parent.bottom } width: 64; height: 64; sprite: "icon_lock" }
}
