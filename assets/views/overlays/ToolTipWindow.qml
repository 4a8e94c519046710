import QtQuick
import Landslide

Panel {
    width: tip.contentWidth + 64
    height: tip.height + 48
    look: "dark"
    border.color: Theme.cream

    Driver { type: "ToolTipWindow"; property Item toolTipText: tip }
    Label { id: tip; anchors.centerIn: parent; width: 760; light: true; wrap: true; centered: true }
}
