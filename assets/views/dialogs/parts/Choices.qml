import QtQuick
import Landslide

// The two answers of a confirmation.
Tiles {
    readonly property alias accept: accept
    readonly property alias cancel: cancel

    columns: 2

    Button { id: cancel; look: "quiet"; handler: "OnCancelButtonClick" }
    Button { id: accept; look: "money"; handler: "OnAcceptButtonClick" }
}
