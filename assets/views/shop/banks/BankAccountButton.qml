import QtQuick
import Landslide

FeatureButton {
    icon: "feature_offshore"

    Driver {
        type: "BankAccountButton"
        property string bankAccountName: "banked_premium"
        property Item lockedSprite: lock
    }

    Driver { type: "BankAccountNotificationDot" }
    Picture { id: lock; anchors { right: parent.right; bottom: parent.bottom } width: 64; height: 64; sprite: "icon_lock" }
}
