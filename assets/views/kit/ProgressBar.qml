import QtQuick
import Landslide

Bar {
    id: bar

    property alias labelled: label.visible
    property bool wholeNumbers: true

    Driver {
        type: "ProgressBarBehaviour"
        property Item slider: bar
        property Item fill: bar.fillItem
        property Item label: label
        property bool wholeNumbers: bar.wholeNumbers
    }

    Label {
        id: label

        anchors.fill: parent
        look: "number"
        font.pixelSize: Math.min(Theme.bodySize, bar.height * 0.6)
        outlined: true
        centered: true
    }
}
