import QtQuick
import Landslide

Button {
    id: choice

    width: 380
    height: 440
    handler: "OnClick"

    Driver {
        type: "SelectCandidateGridItem"
        property Item candidateName: name
        property Item candidateIcon: portrait
        property Item buttonImage: choice
        property string cityBackground: Theme.city
        property string countryBackground: Theme.country
    }

    Picture { id: portrait; x: 30; y: 16; width: parent.width - 60; height: width }
    Label { id: name; anchors.fill: parent; anchors.margins: 12; anchors.topMargin: portrait.height + 20; look: "heading"; outlined: true; centered: true }
}
