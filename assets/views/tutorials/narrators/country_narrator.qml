import QtQuick
import Landslide

Puppet { anchors.fill: parent; skin: "country_narrator"; animation: "idle" }
