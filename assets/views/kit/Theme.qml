pragma Singleton
import QtQuick
import Landslide.Stage

// The one palette, shared with tools/art/palette.py, and the measures of the interface in stage units.
QtObject {
    readonly property bool landscape: Stage.landscape

    readonly property color ink: "#1b2140"
    readonly property color navy: "#232f5b"
    readonly property color slate: "#3d4c82"
    readonly property color cream: "#fff4dc"
    readonly property color sand: "#ecd9b0"
    readonly property color white: "#ffffff"
    readonly property color grey: "#9aa1b5"

    readonly property color city: "#14a3a3"
    readonly property color country: "#e8702a"
    readonly property color money: "#43b649"
    readonly property color gold: "#ffc533"
    readonly property color red: "#e04848"
    readonly property color pink: "#f58fb0"
    readonly property color sky: "#8fd3f4"
    readonly property color wood: "#b5763f"
    readonly property color primary: "#2f6fd6"

    readonly property color common: "#8fa3b8"
    readonly property color rare: "#3b8fe8"
    readonly property color epic: "#a05be0"
    readonly property color legendary: "#ff9f1c"
    readonly property var rarity: [common, rare, epic, legendary]

    readonly property string displayFont: "League Spartan"
    readonly property string textFont: "Lato"
    readonly property int titleSize: landscape ? 56 : 68
    readonly property int headingSize: landscape ? 40 : 48
    readonly property int bodySize: landscape ? 32 : 38
    readonly property int smallSize: landscape ? 27 : 31

    readonly property int outline: 5
    readonly property int radius: 26
    readonly property int gap: landscape ? 20 : 24
    // 44 points on a phone.
    readonly property int touch: landscape ? 96 : 132

    function mix(first, second, amount) {
        return Qt.tint(first, Qt.alpha(second, amount))
    }

    function light(colour) {
        return mix(colour, white, 0.35)
    }

    function shade(colour) {
        return mix(colour, ink, 0.25)
    }
}
