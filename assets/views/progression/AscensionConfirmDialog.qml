import QtQuick
import Landslide

PanelWindow {
    icon: "feature_ascend"
    accent: Theme.shade(Theme.epic)
    windowWidth: 960
    windowHeight: column.height + chromeHeight

    Driver { type: "AscensionConfirmDialog"; property Item infoLabel: info }

    Stack {
        id: column

        width: parent.width
        align: "center"

        Picture { width: 220; height: 220; sprite: "object_capitol" }
        Label { id: info; width: column.width - 40; wrap: true; centered: true }
        Button { objectName: "confirmButton"; width: 440; look: "gold"; key: "AscensionConfirmDialog_Confirm"; handler: "OnConfirmClick" }
    }
}
