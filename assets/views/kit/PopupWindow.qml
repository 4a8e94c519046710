import QtQuick
import Landslide

// The root of a small dialog. Its children form a column of full width, and the window is as tall as they are.
PanelWindow {
    default property alias rows: column.data

    popup: true
    windowWidth: Theme.landscape ? 980 : 940
    windowHeight: chromeHeight + column.height

    Stack { id: column; width: parent.width; align: "fill"; spacing: Theme.gap * 1.25 }
}
