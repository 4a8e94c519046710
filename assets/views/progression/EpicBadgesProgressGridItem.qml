import QtQuick
import Landslide

Panel {
    width: 220
    height: 200
    look: "plain"

    Driver {
        type: "EpicBadgesProgressGridItem"
        property Item icon: picture
        property Item label: goal.labelItem
        property Item rewardLabel: reward
        property color filledColor: Theme.shade(Theme.epic)
    }

    Picture { id: picture; anchors { fill: parent; margins: 14; bottomMargin: goal.height + 14 } }
    Label { id: reward; anchors { right: parent.right; rightMargin: 12 } y: 6; look: "number"; font.pixelSize: Theme.smallSize; color: Theme.slate }
    Chip {
        id: goal

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 6 }
        height: Theme.landscape ? 48 : 58
        icon: "resource_epic"
        pale: true
    }
}
