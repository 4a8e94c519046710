import QtQuick
import Landslide

MouseArea {
    id: screen

    Driver {
        type: "LoadingPanel"
        property Item logo: logo
        property Item loadingText: message
        property Item buildVersionText: version
        property Item loadingBar: bar
        property Item startButtonContainer: startButtons
    }

    Picture { anchors.fill: parent; sprite: "loading_backdrop"; mode: "crop" }

    Picture {
        id: logo

        anchors.centerIn: parent
        anchors.verticalCenterOffset: -240
        width: Theme.landscape ? 1100 : 960
        height: width * 0.3
        sprite: "logo"
    }

    Stack {
        anchors.horizontalCenter: parent.horizontalCenter
        y: screen.height - (Theme.landscape ? 84 + (startButtons.visible || bar.visible ? 110 : 0) : 330)
        width: 900
        align: "center"

        Label { id: message; width: parent.width; look: "heading"; outlined: true; centered: true }
        Bar { id: bar; width: 720; fillColor: Theme.gold }

        Strip {
            id: startButtons

            Button { key: "button_start"; look: "money"; handler: "OnStartClick" }
            Button { key: "button_start_muted"; look: "quiet"; handler: "OnStartMutedClick" }
        }
    }

    Label { id: version; anchors.right: parent.right; anchors.bottom: parent.bottom; anchors.margins: 20; look: "small"; outlined: true }
}
