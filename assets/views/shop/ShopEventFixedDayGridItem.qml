import QtQuick
import Landslide
import "parts"

CountdownCard {
    Driver { type: "ShopEventFixedDayGridItem" }
}
