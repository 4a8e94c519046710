import QtQuick
import Landslide

// Gives its content a nudge every few seconds while an ad is on offer.
Animator {
    id: beckoner

    onCurrentChanged: rotation = 0

    Clip {
        name: "AdActivated"
        loops: Animation.Infinite
        PauseAnimation { duration: 4000 }
        NumberAnimation { target: beckoner; property: "rotation"; to: -10; duration: 90 }
        NumberAnimation { target: beckoner; property: "rotation"; to: 10; duration: 180 }
        NumberAnimation { target: beckoner; property: "rotation"; to: 0; duration: 90 }
    }
}
