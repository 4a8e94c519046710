import QtQuick
import Landslide

Particles { anchors.centerIn: parent; autoPlay: true; sprites: ["icon_star", "fx_sparkle"]; count: 24; size: 84; speed: 1100; spread: 180; gravity: 500 }
