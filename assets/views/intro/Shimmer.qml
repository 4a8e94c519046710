import QtQuick
import Landslide

Item {
    anchors.fill: parent
    anchors.margins: 12
    clip: true

    Rectangle { objectName: "ShContainer"; x: -120; y: -parent.height / 2; width: 46; height: parent.height * 2; rotation: 20; opacity: 0.4 }
}
