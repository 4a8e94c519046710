import QtQuick
import Landslide
import "../../liveops"

Rectangle {
    id: bar

    property Item pager
    readonly property alias buntingItem: bunting
    // In portrait a whole touch target high.
    readonly property real controlHeight: Theme.landscape ? 88 : Theme.touch

    // A counter widens for a long figure rather than shrink it below three fifths of its size.
    function counterWidth(chip, least) {
        return Math.max(least, Math.min(300, chip.labelItem.implicitWidth * 0.6 + chip.height * 1.3 + 4))
    }

    height: Theme.landscape ? 124 : 176
    color: Theme.navy

    Driver {
        type: "PointsPanel"
        property Item pointsLabel: cash.labelItem
        property Item adContainer: adSlot
        property Item buyAmountContainer: buyAmount
        property Item buyAmountLabel: buyAmount.labelItem
        property Item staffersContainer: staffers
        property Item staffersLabel: staffersChip.labelItem
        property Item premiumContainer: gold
        property Item premiumLabel: gold.labelItem
        property Item scrollRectSnap: bar.pager
        property Item pointsPanelAnimator: cashAnimator
        property Item premiumAnimator: goldAnimator
        property Item particleAnimation_All: confetti
        property Item particleAnimation_Notched: lowConfetti
    }

    Driver { type: "GameNavigationHandler" }

    Row {
        id: bunting

        Repeater {
            model: Math.ceil(bar.width / 60)

            Item {
                required property int index

                width: 60
                height: 20
                clip: true

                Rectangle {
                    y: -42
                    width: 60
                    height: 60
                    radius: 30
                    color: [Theme.city, Theme.cream, Theme.country, Theme.cream][index % 4]
                }
            }
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: bar.width
        height: 11

        Driver {
            type: "UITheme"
            property color defaultColor: Theme.gold
            property color city: Theme.city
            property color country: Theme.country
            property color userEvent: Theme.epic
            property bool useUserEventColor: true
        }

        Rectangle { anchors.bottom: parent.bottom; width: bar.width; height: Theme.outline; color: Theme.ink }
    }

    Chip {
        id: cash

        // Its room lies between the logo and the controls, whose widths follow the figures that they show.
        readonly property real roomStart: logo.visible ? logo.x + logo.width + 16 : 16
        readonly property real roomEnd: controls.x - 12

        // Centred on the bar in landscape as far as its room allows.
        x: Theme.landscape ? Math.max(roomStart, Math.min((bar.width - width) / 2, roomEnd - width)) : roomStart
        anchors.verticalCenter: controls.verticalCenter
        width: Math.max(0, Math.min(560, roomEnd - roomStart))
        height: bar.controlHeight + 8
        icon: "resource_points"
        labelItem.font.pixelSize: height * 0.54

        Particles { id: confetti; anchors.fill: parent; sprites: ["fx_ballot", "fx_bill", "fx_sparkle"]; direction: 270; spread: 90 }
        Particles { id: lowConfetti; y: cash.height; width: cash.width; sprites: confetti.sprites; direction: 270; visible: false }
    }

    Picture {
        id: logo

        objectName: "topBarLogo"
        x: 24
        anchors.verticalCenter: controls.verticalCenter
        width: 300
        height: 92
        visible: Theme.landscape
        sprite: "logo"
    }

    Strip {
        id: controls

        anchors.right: parent.right
        anchors.rightMargin: 16
        y: (bar.height - height) / 2 + 4
        height: bar.controlHeight
        spacing: 12
        align: "center"

        TouchArea {
            id: staffers

            width: bar.counterWidth(staffersChip, 170)
            height: bar.controlHeight
            visible: false
            handler: "ShowStafferToolTip"

            Driver { type: "ToolTipTrigger"; property bool firesHandler: true }
            Chip { id: staffersChip; anchors.centerIn: parent; width: parent.width; icon: "feature_staffer" }
        }

        Chip { id: gold; width: bar.counterWidth(gold, 230); icon: "resource_premium"; visible: false; labelItem.color: Theme.gold }

        Button {
            id: buyAmount

            width: Theme.landscape ? 200 : 230
            height: bar.controlHeight
            look: "gold"
            visible: false
            handler: "OnBuyAmountClick"
        }

        Strip { id: adSlot; AdButton { objectName: "AdButton"; height: bar.controlHeight } }
    }

    Animator {
        id: cashAnimator

        Clip {
            name: "Elected"

            ScriptAction { script: { confetti.play(); lowConfetti.play() } }
            NumberAnimation { target: cash; property: "scale"; to: 1.12; duration: 120 }
            NumberAnimation { target: cash; property: "scale"; to: 1; duration: 500; easing.type: Easing.OutBounce }
        }
    }

    Animator {
        id: goldAnimator

        Clip {
            name: "GoldPurchase"
            loops: 2

            NumberAnimation { target: gold; property: "scale"; to: 1.18; duration: 140 }
            NumberAnimation { target: gold; property: "scale"; to: 1; duration: 460; easing.type: Easing.OutBounce }
        }
    }
}
