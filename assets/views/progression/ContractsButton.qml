import QtQuick
import Landslide

FeatureButton {
    icon: "feature_contracts"
    iconItem.greyed: lock.visible
    visible: false

    Driver {
        type: "ContractsButton"
        property Item lockedSprite: lock
    }
    Driver { type: "ContractsNotificationDot" }

    Picture { id: lock; anchors { right: parent.right; bottom: parent.bottom; margins: 4 } width: 60; height: 60; sprite: "icon_lock" }
}
