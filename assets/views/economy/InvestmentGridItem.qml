import QtQuick
import Landslide
import "parts"

Storey {
    id: floor

    // The ground floor is on show from the start, so it has no blinds.
    property bool ground: false

    height: 300 * roomScale + (Theme.landscape ? 0 : desk.height)

    Driver {
        type: "InvestmentGridItem"
        property Item investmentHolder: scenery
        property Item investmentIcon: icon
        property Item investmentNameLabel: name
        property Item investmentLineLabel: line
        property Item investmentHud: hud
        property Item productionProgressBar: production
        property Item productionProgressBarLabel: income
        property Item progressBarFillImage: production.fillItem
        property Item progressBarShine: shine
        property Item investmentTimerLabel: timer
        property Item timeMultiplier: speedBadge
        property Item timeMultiplierLabel: speed
        property Item rankProgressBar: rank
        property Item investmentAmountLabel: amount
        property Item buyButton: buy
        property Item investmentCostLabel: cost
        property Item spellEffectsLayout: spells
        property string spellEffectsTemplate: "InvestmentSpellIcon"
        property string spellEffectsTemplateEvent: "InvestmentEventSpellIcon"
        property Item pfxHolder: effects
        property Item tapToCollect: marker
        property Item tapToCollectAmount: marker.amountItem
        property Item fullAnimation: marker.flashItem
        property Item cashParticles: cash
        property Item rankupAnimation: rankUp
        property Item blinderContainer: shutter
        property Item blinderTransform: blinds
        property Item floorOverlay: gloom
        property Item buyPoster: poster
    }

    Item {
        id: room

        width: 1080
        height: 300
        scale: floor.roomScale
        transformOrigin: Item.TopLeft

        Item { id: scenery; anchors.fill: parent }

        Item {
            id: shutter

            anchors.fill: parent
            clip: true
            opacity: floor.ground ? 0 : 1

            Rectangle { id: gloom; anchors.fill: parent; color: Theme.ink; opacity: 0.3 }
            Picture { id: blinds; anchors.fill: parent; sprite: "room_blinds_" + floor.world }
        }

        FloorPoster { id: poster; anchors.fill: parent; backdrop: floor.ground ? "room_for_rent_" + floor.world : "" }
        CollectMarker { id: marker; anchors.fill: parent }
        Strip { id: spells; x: 36; y: 22; spacing: 14 }
        RankUpBanner { id: rankUp; anchors.fill: parent; clip: true }
    }

    // Under the room in portrait, beside it in landscape.
    Panel {
        id: desk

        readonly property real inset: Theme.landscape ? 16 : 14
        readonly property real nameY: Theme.landscape ? 4 : 12
        readonly property real textX: inset + rank.width + 16
        readonly property real textWidth: width - inset - textX - (Theme.landscape ? 0 : 316)

        x: Theme.landscape ? floor.roomWidth + 14 : 0
        y: Theme.landscape ? 5 : 300 * floor.roomScale
        width: floor.width - x
        height: Theme.landscape ? floor.height - 10 : 156
        radius: Theme.landscape ? Theme.radius : 0
        look: "dark"

        Picture { id: icon; x: rank.x + (rank.width - width) / 2; y: Theme.landscape ? 28 : 8; width: Theme.landscape ? 132 : 112; height: width; greyed: !hud.visible }
        Label { id: name; x: desk.textX; y: desk.nameY; width: desk.textWidth - 116; height: 50; look: "heading"; font.pixelSize: 34; color: Theme.white }
        Label { id: line; x: desk.textX; y: production.y - 8; width: desk.textWidth; height: production.height + 8; opacity: hud.visible ? 0 : 0.85; font.pixelSize: Theme.landscape ? 24 : 30; light: true; wrap: true; font.italic: true }

        Item {
            id: hud

            anchors.fill: parent

            TouchArea {
                objectName: "ranksButton"
                width: desk.textX
                height: desk.height
                pressScale: 0.94
                handler: "OnInvestmentRankClick"

                Driver { type: "GameNavigationHandler" }
                Picture { x: icon.x + icon.width - 30; y: icon.y - 4; width: 46; height: 46; sprite: "icon_star" }
            }

            Bar {
                id: rank

                x: desk.inset
                y: Theme.landscape ? 152 : 100
                width: 136
                height: 44
                color: Theme.ink
                border.color: Theme.slate
                border.width: 3
                fillColor: Theme.primary

                Driver { type: "ProgressBarBehaviour"; property Item slider: rank }
                Label { id: amount; anchors.fill: parent; look: "number"; font.pixelSize: 32; outlined: true; centered: true }
            }

            Bar {
                id: production

                x: desk.textX
                y: Theme.landscape ? 52 : 64
                width: desk.textWidth
                height: Theme.landscape ? 60 : 80
                color: Theme.ink
                border.color: Theme.slate
                border.width: 3
                fillColor: Theme.shade(Theme.money)

                Driver { type: "ProgressBarBehaviour"; property Item slider: production; property bool wholeNumbers: false }

                Item {
                    id: shine

                    anchors.fill: parent
                    anchors.margins: 4
                    anchors.leftMargin: 20
                    anchors.rightMargin: 20
                    visible: false

                    Picture {
                        width: 140
                        height: parent.height
                        sprite: "fx_glow"
                        mode: "stretch"
                        opacity: 0.6

                        NumberAnimation on x { from: -20; to: shine.width - 120; duration: 700; loops: Animation.Infinite; running: shine.visible && Stage.shown }
                    }
                }

                Label { id: income; x: 16; width: parent.width - 32; height: parent.height; look: "number"; font.pixelSize: 40; outlined: true; centered: true }
                // In portrait it reaches up to the name, so that it is a whole touch target high.
                TouchArea {
                    objectName: "incomeButton"
                    anchors.fill: parent
                    anchors.topMargin: Theme.landscape ? 0 : -40
                    anchors.bottomMargin: Theme.landscape ? 0 : -12
                    handler: "OnIncomeClick"
                }
            }

            // Up to ten changes a second. Figures and the unit letters d, h, m and s have no kerning in the text face, so
            // shaping them would only cost time; unit words from another text table are shaped.
            Label {
                id: timer

                readonly property bool lettered: ["D", "H", "M", "S"].every(unit => /^[dhms]$/.test(Stage.text("FormatTimeRemaining_" + unit)))

                x: production.x + production.width - 116
                y: desk.nameY
                width: 112
                height: 50
                look: "small"
                light: true
                horizontalAlignment: Text.AlignRight
                font.preferShaping: !lettered
            }

            Panel {
                id: speedBadge

                x: Theme.landscape ? -160 : desk.width - 180
                y: Theme.landscape ? 14 : 22 - desk.y
                width: 130
                height: 54
                radius: 27
                color: Theme.gold
                visible: false

                Picture { x: 2; y: 2; width: 50; height: 50; sprite: "icon_bolt" }
                Label { id: speed; x: 48; width: 72; height: parent.height; look: "number"; font.pixelSize: 32; centered: true }
            }
        }

        Button {
            id: buy

            x: desk.width - width - desk.inset
            y: desk.height - height - (Theme.landscape ? 9 : 12)
            width: Theme.landscape ? desk.textWidth : 300
            height: Theme.touch
            look: "money"
            handler: "OnBuyInvestmentClick"

            Label {
                id: cost

                x: 12
                width: parent.width - 24
                height: parent.height
                look: "number"
                font.pixelSize: 38
                color: buy.textColor
                centered: true
                text: Theme.landscape ? markup.replace("\n", "  ·  ") : markup
            }
        }
    }

    Item {
        id: effects

        x: floor.roomWidth / 2
        y: 150 * floor.roomScale

        Particles { id: cash; x: -160; width: 320; sprites: ["fx_bill", "fx_coin"]; count: 10; speed: 700; size: 70; duration: 0.7 }
    }
}
