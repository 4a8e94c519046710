import QtQuick
import Landslide

Panel {
    id: panel

    component Step: Stack {
        readonly property alias heading: name
        readonly property alias words: text

        spacing: 4
        align: "fill"

        Label { id: name; look: "number"; font.pixelSize: Theme.bodySize; color: Theme.gold; centered: true }
        Label { id: text; look: "small"; light: true; wrap: true; centered: true }
    }

    height: steps.y + steps.height + Theme.gap
    look: "dark"

    Driver {
        type: "EnchantmentHelpPanel"
        property Item title: caption
        property list<Item> subtitles: [collect.heading, equip.heading, level.heading]
        property list<Item> helpText: [collect.words, equip.words, level.words]
    }

    Label { id: caption; y: 16; width: panel.width; look: "heading"; light: true; centered: true }
    Tiles {
        id: steps

        x: Theme.gap
        y: caption.y + caption.height + 12
        width: panel.width - 2 * x
        columns: 3

        Step { id: collect }
        Step { id: equip }
        Step { id: level }
    }
}
