import QtQuick
import Landslide

// A slowly turning sunburst.
Picture {
    id: rays

    height: width
    sprite: "fx_rays"

    RotationAnimation on rotation { from: 0; to: 360; duration: 18000; loops: Animation.Infinite; running: rays.visible }
}
