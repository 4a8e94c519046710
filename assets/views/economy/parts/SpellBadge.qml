import QtQuick
import Landslide

Panel {
    width: 170
    height: 60
    radius: 30
    look: "dark"

    Driver {
        type: "IconAndLabelBehaviour"
        property Item icon: picture
        property Item label: timer
    }

    Picture { id: picture; x: -4; y: -4; width: 68; height: 68 }
    // The game keeps only a timer that starts with some text up to date.
    Label { id: timer; x: 64; width: 96; height: parent.height; markup: " "; look: "small"; light: true; centered: true }
}
