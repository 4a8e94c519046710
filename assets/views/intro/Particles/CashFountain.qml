import QtQuick
import Landslide

Particles { anchors.centerIn: parent; autoPlay: true; sprites: ["fx_bill", "fx_coin", "fx_bill"]; count: 6; size: 84; duration: 0.8; speed: 950; spread: 40; gravity: 2200 }
