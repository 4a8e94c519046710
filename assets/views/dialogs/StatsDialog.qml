import QtQuick
import Landslide

Item {
    anchors.fill: parent

    Driver {
        type: "StatsDialog"
        property string frameTemplate: "DialogFrame"
        property real maxWidth: 1400
        property Item textLabel: report
    }

    ScrollView {
        id: list

        anchors.fill: parent

        Label { id: report; width: list.width - Theme.gap; look: "small"; plain: true; wrap: true }
    }
}
