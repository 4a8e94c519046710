import QtQuick
import Landslide
import "parts"

CountdownCard {
    wide: true
    width: 1024
    height: Theme.landscape ? 330 : 380

    Driver { type: "ShopFeaturedGridItem" }
}
