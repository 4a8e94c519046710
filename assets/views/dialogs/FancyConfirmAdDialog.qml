import QtQuick
import Landslide
import "parts"

NarratorQuestion {
    Driver {
        type: "FancyConfirmAdDialog"
        property Item timerText: timer
        property Item continueButton: proceed
        property Item iconBadge: badge
    }

    Item {
        height: 190

        Picture { id: picture; anchors.centerIn: parent; width: 190; height: 190; sprite: "feature_ad_bonus" }
        Label { id: badge; anchors.left: picture.right; anchors.verticalCenter: parent.verticalCenter; look: "title"; outlined: true; color: Theme.gold }
    }

    Label { id: timer; height: markup ? font.pixelSize * 1.3 : 0; color: Theme.slate; centered: true }
    Button { id: proceed; key: "button_continue"; handler: "OnContinueButtonClick" }
}
