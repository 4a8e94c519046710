import QtQuick
import Landslide

Puppet { anchors.fill: parent; skin: "city_narrator"; animation: "idle" }
