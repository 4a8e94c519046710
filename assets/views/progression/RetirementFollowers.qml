import QtQuick
import Landslide

// A few of the faithful, who cheer now and then.
Animator {
    id: crowd

    property string pose: "idle"

    anchors.fill: parent

    Clip {
        name: "Fidget"

        PropertyAction { target: crowd; property: "pose"; value: "cheer" }
        PauseAnimation { duration: 1400 }
        PropertyAction { target: crowd; property: "pose"; value: "idle" }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter

        Repeater {
            model: ["walker_granny", "walker_student", "walker_fan", "walker_farmer", "walker_volunteer"]

            Puppet {
                required property string modelData
                required property int index

                width: crowd.height * 0.6
                height: crowd.height
                skin: modelData
                animation: crowd.pose
                flipped: index > 2
            }
        }
    }
}
