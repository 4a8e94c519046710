import QtQuick
import Landslide

// One tab of a TabRow. The game marks the current one with `selected`, or by making it not interactable.
Button {
    property bool selected: !interactable

    faceColor: selected ? Theme.primary : Theme.sand
    textColor: selected ? Theme.white : Theme.ink
    iconItem.greyed: false
    labelItem.font.pixelSize: Theme.bodySize + 2
}
