import QtQuick
import Landslide

Puppet { anchors.fill: parent; skin: "moon_narrator"; animation: "idle" }
