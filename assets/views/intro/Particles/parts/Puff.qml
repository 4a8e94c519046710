import QtQuick
import Landslide

Particles { anchors.centerIn: parent; width: 200; height: 400; autoPlay: true; sprites: ["fx_puff", "fx_sparkle"]; count: 22; size: 150; duration: 0.7; speed: 420; spread: 180; gravity: -200 }
