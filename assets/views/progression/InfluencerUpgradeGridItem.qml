import QtQuick
import Landslide
import "parts"

UpgradeCard {
    id: card

    type: "InfluencerUpgradeGridItem"
    accent: Theme.gold
    // The face takes the tile, and the floor's icon its corner.
    iconItem { x: tile.width - 62; y: tile.width - 62; width: 80 }

    Driver { property Item influencerIcon: portrait }

    Picture { id: portrait; parent: card.tile; anchors.fill: parent; anchors.margins: Theme.outline }
    UpgradeTag { parent: card.tags; key: "upgrades_influencer"; color: Theme.shade(Theme.country) }
}
