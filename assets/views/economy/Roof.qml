import QtQuick
import Landslide
import "parts"

Storey {
    id: roof

    height: 420 * roomScale

    Picture { width: roof.roomWidth; height: roof.height; sprite: "building_roof_" + roof.world }
}
