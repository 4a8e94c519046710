import QtQuick
import Landslide

FeatureButton {
    icon: "feature_leaderboard"
    iconItem.greyed: lock.visible
    labelItem.opacity: lock.visible ? 0 : 1
    visible: false

    Driver { type: "ProgressionLeaderboardButton"; property Item lockedSprite: lock }
    Driver { type: "ProgressionLeaderboardNotificationDot" }

    Picture { id: lock; anchors { right: parent.right; bottom: parent.bottom } width: 64; height: 64; sprite: "icon_lock" }
}
