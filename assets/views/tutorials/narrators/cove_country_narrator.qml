import QtQuick
import Landslide

Puppet { anchors.fill: parent; skin: "cove_narrator"; animation: "idle" }
