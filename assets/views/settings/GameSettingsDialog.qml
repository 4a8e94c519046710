import QtQuick
import Landslide
import "parts"

PanelWindow {
    icon: "icon_settings"
    windowHeight: chromeHeight + column.height

    Driver {
        type: "GameSettingsDialog"
        property Item bgmBtn: music.toggle
        property Item sfxBtn: sound.toggle
        property Item scientificNotationBtn: notation.toggle
        property Item disableSwipeBtn: swipe.toggle
        property Item timeTravelInfo: timeTravel
        property Item playFabInfo: playerId
    }

    Stack {
        id: column

        width: parent.width
        align: "fill"

        Tiles {
            columns: Theme.landscape ? 2 : 1

            SettingRow { id: music; icon: "icon_music"; key: "settings_music"; handler: "OnMuteBGMToggle" }
            SettingRow { id: sound; icon: "icon_sound"; key: "settings_sound"; handler: "OnMuteSFXToggle" }
            SettingRow { id: notation; icon: "object_chart"; key: "settings_notation"; handler: "OnScientificNotationToggle" }
            SettingRow { id: swipe; icon: "icon_pointer"; key: "settings_swipe"; handler: "OnDisableSwipeToggle" }
        }

        Label { id: timeTravel; height: markup ? font.pixelSize * 1.3 : 0; look: "small"; centered: true }
        Label { id: playerId; look: "small"; color: Theme.slate; plain: true; centered: true }
    }
}
