import QtQuick
import Landslide

Panel {
    id: row

    width: 900
    height: Theme.touch + 44

    Driver {
        type: "InvestmentRankGridItem"
        property Item investmentIcon: icon
        property Item investmentName: name
        property Item investmentDesc: next
        property Item investmentRank: more.labelItem
    }

    Picture { id: icon; x: 18; y: 14; width: row.height - 28; height: width }
    Label { id: name; x: icon.width + 36; width: more.x - x - 12; height: row.height / 2; verticalAlignment: Text.AlignBottom; look: "heading"; font.pixelSize: Theme.bodySize + 2 }
    Label { id: next; x: name.x; y: row.height / 2 + 4; width: name.width; look: "small"; color: Theme.slate }
    Button { id: more; objectName: "showMoreButton"; x: row.width - width - 20; y: 22; width: Theme.touch * 1.9; icon: "icon_star"; handler: "OnShowMoreClick" }
}
