import QtQuick
import Landslide
import "parts"

ShopCard {
    Driver { type: "ShopGridItem" }
}
