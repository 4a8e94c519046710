import QtQuick
import Landslide

Panel {
    id: row

    width: 900
    height: Theme.landscape ? 116 : 124
    color: check.visible ? Theme.mix(Theme.white, Theme.money, 0.22) : Theme.white

    Driver {
        type: "InvestmentItemRankGridItem"
        property Item investmentIcon: icon
        property Item investmentAmount: amount
        property Item investmentBonus: bonus
        property Item completedCheckmark: check
    }

    Picture { id: icon; x: 18; y: 12; width: row.height - 24; height: width; greyed: !check.visible }
    Label { id: own; x: icon.width + 36; height: row.height; key: "investment_rank_own"; look: "small"; color: Theme.slate }
    Label { id: amount; x: own.x + own.width + 10; width: 120; height: row.height; look: "number" }
    Label { id: bonus; x: amount.x + amount.width + 10; width: check.x - x - 16; height: row.height; look: "heading"; font.pixelSize: Theme.bodySize; horizontalAlignment: Text.AlignRight }
    Picture { id: check; x: row.width - width - 22; anchors.verticalCenter: parent.verticalCenter; width: 72; height: 72; sprite: "icon_check" }
    Picture { anchors.fill: check; opacity: check.visible ? 0 : 0.6; sprite: "icon_lock"; greyed: true }
}
