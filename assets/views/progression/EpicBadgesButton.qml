import QtQuick
import Landslide

FeatureButton {
    icon: "badge_epic_3"
    key: "epic_badges_button"
    visible: false

    Driver { type: "EpicBadgesButton" }
    Driver { type: "EpicBadgesNotificationDot" }
}
