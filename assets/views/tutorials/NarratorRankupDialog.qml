import QtQuick
import Landslide

Item {
    anchors.fill: parent

    Driver { type: "NarratorRankupDialog"; property string dialogType: "Popup"; property bool forceClose: true; property Item narrator: figure }

    Item {
        id: figure

        x: -width
        anchors.bottom: parent.bottom
        width: 600
        height: 900

        Driver { type: "NarratorPanel" }
    }
}
