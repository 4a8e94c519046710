import QtQuick
import Landslide
import "parts"

Page {
    id: page

    // Chooses the roof, the street and the sky.
    property string world: "main"
    property string side: "city"

    clip: true

    Driver {
        id: driver

        type: "InvestmentsDialog"
        property bool showMaxBuyButton: true
        property bool showPremiumContainer: true
        property Item investmentsGridLayoutGroup: floors
        property Item investmentGrid: floors
        property string investmentGridItemTemplate: "InvestmentGridItem"
        property string investmentGridItemTemplate0: "InvestmentGridItem0"
        property Item background: skyline
        property Item scrollRect: scroll
        property Item contentSizeFitter: content
        property Item speedBoostPanel: boost
    }

    // Climbs with the building until only sky is left.
    Picture {
        id: skyline

        readonly property real sunk: Theme.landscape ? 36 : 0
        readonly property real ground: height - 120
        readonly property real margin: (width - building.width) / 2

        // Its foot stands on the page's, so that the ground below the street follows every change of the window's
        // height; it climbs no further than its top.
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: -Math.min(sunk + Math.max(0, scroll.climbed), height - parent.height)
        width: Math.max(1920, page.width, page.height)
        height: width
        sprite: "building_backdrop_" + page.world

        Drifter { y: 160; width: 360; height: 160; start: 0.55; seconds: 140; sprite: "building_cloud_" + page.world + "_1" }
        Drifter { y: 620; width: 300; height: 133; start: 0.1; seconds: 110; sprite: "building_cloud_" + page.world + "_2" }
        Drifter { y: 1150; width: 240; height: 107; start: 0.9; seconds: 170; sprite: "building_cloud_" + page.world + "_3" }
        Drifter { y: 240; width: 320; height: 200; start: 0.3; seconds: 50; sprite: "building_flyer_" + page.world }

        Neighbour { objectName: "Left3"; x: skyline.margin - 190; height: 640 }
        Neighbour { objectName: "Left2"; x: skyline.margin - width + 30; height: 380 }
        Neighbour { objectName: "Right3"; x: skyline.width - skyline.margin - 120; height: 600 }
        Neighbour { objectName: "Right2"; x: skyline.width - skyline.margin - 580; height: 420 }
    }

    component Neighbour: Picture {
        y: parent.ground - height
        width: height * 420 / 900
        opacity: building.width < page.width && page.world === "main" ? 1 : 0
        sprite: "building_side_" + page.side
        visible: false
    }

    ScrollView {
        id: scroll

        // How far the view's bottom and its middle stand above the street. A building grows at the top and a window
        // changes its height, so the view keeps its middle where it was, and the floor there with it; a view on the
        // street stays on it, with the ground floor in view.
        property real climbed: 0
        property real middle: 0
        property real knownRange: 0
        readonly property bool explored: climbed > 200

        anchors { fill: parent; topMargin: packs.y + packs.height }
        boundsBehavior: Flickable.StopAtBounds
        onContentYChanged: if (knownRange === rangeY) {
            climbed = rangeY - contentY
            middle = climbed + height / 2
        }
        onRangeYChanged: {
            knownRange = rangeY
            contentY = Math.max(0, Math.min(rangeY, rangeY - (climbed > 0 ? middle - height / 2 : 0)))
        }
        onExploredChanged: if (explored) driver.call("HasSwiped")

        Item {
            id: content

            // While it is off, the page does not shrink with the building.
            property bool fitted: true
            property real heldHeight: 0

            width: scroll.width
            height: Math.max(scroll.height, building.height, heldHeight)
            onFittedChanged: heldHeight = fitted ? 0 : building.height

            Item {
                id: building

                readonly property string world: page.world

                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                // A page wider than the design leaves room beside it, so that its floors keep their size.
                width: Theme.landscape ? Math.min(parent.width - 100, 1460) : Math.min(parent.width, 1080)
                height: floors.height + street.height

                Street { id: street; y: floors.height }
                Stack {
                    id: floors

                    readonly property string world: page.world

                    width: parent.width
                    spacing: 0

                    Item { objectName: "sky"; width: 1; height: Theme.landscape ? 80 : 240 }
                }
            }
        }
    }

    TimeWarpPackPanel { id: packs; y: boost.visible ? boost.height : 0; width: parent.width }
    InvestmentSpeedBoostPanel { id: boost; width: parent.width }
}
