import QtQuick
import Landslide

Rectangle {
    // card, inset, dark or plain
    property string look: "card"

    radius: look === "inset" ? Theme.radius * 0.7 : Theme.radius
    color: look === "inset" ? Theme.sand : look === "dark" ? Theme.navy : look === "card" ? Theme.white : Theme.cream
    border.color: Theme.ink
    border.width: look === "card" || look === "dark" ? Theme.outline : 0
}
