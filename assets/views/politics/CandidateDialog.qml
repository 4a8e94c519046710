import QtQuick
import Landslide
import "../liveops"
import "parts"

Page {
    id: page

    // Where the candidate's feet stand on the page, and how much the scenery is scaled to cover it.
    readonly property real ground: height - (Theme.landscape ? 225 : 330)
    // The scenery covers the page, but the candidate grows only as far as the room below the seat bar allows.
    readonly property real reach: (ground - (Theme.landscape ? 60 : 250)) / 740
    readonly property real zoom: Math.max(width / 1920, ground / 1400, Math.min(1.15, reach))
    readonly property real stature: Math.min(1, reach / zoom)

    clip: true

    Driver {
        type: "CandidateDialog"
        property bool showPremiumContainer: true
        property Item selectPoliticianContainer: politicians
        property Item selectPoliticianVerticalLayoutGroup: politicians.listItem
        property string selectPoliticianGridItemTemplate: "SelectPoliticianGridItem"
        property Item politicianPanelTitle: politicians.titleItem
        property Item politicianPanelCloseButton: politicians.closeItem
        property Item politicianPanelInfoButton: politicians.infoItem
        property Item verticalPanel: politicians.scrollItem
        property Item topBlocker: hud
        property Item candidateBackground: scenery
        property Item characterParent: character
        property Item milestoneItemsContainer: layers
        property Item textFlyUpHolder: flyUps
        property Item pfxHolder: effects
        property Item characterRankupContainer: victory
        property Item rankupNarrator: victory.narratorItem
        property Item candidateProgressPanel: career
        property Item electionProgressContainer: election
        property Item electionProgressBar: election.barItem
        property Item candidateProgressBarAnimator: election.animatorItem
        property Item progressGoal: election.goalItem
        property Item rewardText: election.rewardItem
        property Item candidateClickToElectContainer: prompt
        property Item candidateClickToElectText: promptText
        property Item electionFooter: footerText
        property Item electionFooterBackground: footer
        property Item adHocAdsButton: offer
        property Item spellContainerBackground: spellPlate
        property Item spellsGridLayoutGroup: spells
        property string spellGridItemTemplate: "SpellGridItem"
    }

    Item {
        x: page.width / 2 - 960 * scale
        y: page.ground - 1400 * scale
        width: 1920
        height: 1920
        scale: page.zoom
        transformOrigin: Item.TopLeft

        Picture { id: scenery; anchors.fill: parent }
        Rays { x: 960 - width / 2; y: 1020 - width / 2; width: 1300; color: Theme.gold; visible: prompt.visible || victory.visible }
        Item {
            id: layers

            anchors.fill: parent

            Item { objectName: "sky" }
            Item { objectName: "bystanders" }
            Item { objectName: "foreground" }
            Item { objectName: "crowd" }
        }
        Item {
            id: character

            x: 960 - width / 2
            y: 1400 - height
            width: 480
            height: 720
            transformOrigin: Item.Bottom
            scale: page.stature * (tap.pressed ? 0.95 : 1)

            Behavior on scale { NumberAnimation { duration: 110; easing.type: Easing.OutBack; easing.overshoot: 4 } }
        }
        Item { id: effects; anchors.centerIn: character }
    }
    TouchArea { id: tap; objectName: "candidateButton"; anchors.fill: parent; handler: "OnCandidatePress" }

    Item {
        id: hud

        anchors.fill: parent
        anchors.margins: Theme.gap

        CareerPanel { id: career; width: Theme.landscape ? 580 : hud.width }
        Panel {
            id: footer

            y: career.height + 14
            width: Theme.landscape ? 420 : 360
            height: footerText.height + 24
            color: Theme.cream

            Picture { x: 8; anchors.verticalCenter: parent.verticalCenter; width: 84; height: 84; sprite: "card_back" }
            Label { id: footerText; x: 94; y: 12; width: footer.width - x - 12; look: "small"; font.pixelSize: 27; wrap: true }
        }
        TouchArea {
            objectName: "helpButton"
            x: career.width - width
            width: Theme.touch
            height: Theme.touch
            pressScale: 0.9
            handler: "OnInfoClick"

            Picture { anchors.right: parent.right; anchors.margins: 18; y: 18; width: parent.width * 0.55; height: width; sprite: "icon_help" }
        }
        Panel { id: spellPlate; anchors.fill: spells; anchors.margins: -14; look: "dark" }
        Strip {
            id: spells

            x: Theme.landscape ? hud.width - width - 14 : 0
            y: Theme.landscape ? 14 : election.y - height - 22
            spacing: 14
        }
        AdHocAdButton { id: offer; anchors.right: parent.right; y: Theme.landscape ? spells.height + 60 : footer.y }
        ElectionBar {
            id: election

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: Theme.landscape ? 940 : hud.width
            ready: prompt.visible
        }
        Panel {
            id: prompt

            x: Theme.landscape ? (hud.width - width) / 2 : hud.width - width
            y: election.y - height - 22
            width: Theme.landscape ? 700 : Math.min(660, hud.width - spells.width - Theme.gap)
            height: Theme.landscape ? 76 : 104
            radius: height / 2
            color: Theme.gold
            visible: false

            Picture { id: finger; x: 14; y: -10; width: prompt.height; height: width; sprite: "icon_tap" }
            Label { id: promptText; anchors.fill: parent; anchors.leftMargin: finger.width + 16; anchors.rightMargin: 28; look: "heading"; centered: true }
            SequentialAnimation on scale {
                running: prompt.visible
                loops: Animation.Infinite

                NumberAnimation { to: 1.05; duration: 380; easing.type: Easing.InOutSine }
                NumberAnimation { to: 1; duration: 380; easing.type: Easing.InOutSine }
            }
        }
    }
    Item { id: flyUps; x: page.width / 2 + 310; y: page.ground - (Theme.landscape ? 120 : 200); scale: Theme.landscape ? 0.8 : 1 }
    Victory { id: victory; anchors.fill: parent; bannerY: page.ground - 90 }
    PoliticianPanel { id: politicians; anchors.fill: parent }
}
