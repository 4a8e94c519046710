import QtQuick
import Landslide

PanelWindow {
    icon: "box_gear"
    accent: Theme.epic

    Driver {
        type: "GachaBoxDialog"
        property bool showPremiumContainer: true
        property Item completionBackground: banner
        property Item completionInfo: info
        property Item completionProgressLabel: progressText
        property Item completionProgressBar: progress
        property Item completionGridItemLayout: prize
        property string gridItemTemplate: "GachaBoxGridItem"
        property Item gachaBoxGridItemLayout: cells
        property Item pullAmountButton: amount
        property Item pullAmountLabel: amount.labelItem
        property Item pullButton: pull
        property Item pullCostIcon: pull.iconItem
        property Item pullCostLabel: pull.labelItem
        property Item viewLootBoxButton: review
        property Item adsPanel: video
        property Item adInfoLabel: videoText
        property Item watchAndPullButton: watch
    }

    Panel {
        id: completion

        width: Theme.landscape ? 620 : parent.width
        height: Theme.landscape ? actions.y - Theme.gap : 250
        look: "dark"

        Picture { id: banner; anchors.fill: parent; anchors.margins: 12; mode: "crop"; opacity: 0.3 }
        Strip { id: prize; x: Theme.landscape ? (completion.width - width) / 2 : 26; y: Theme.landscape ? (info.y - height) / 2 + 10 : 40; scale: Theme.landscape ? 1.35 : 1 }
        Label { id: info; x: Theme.landscape ? 24 : 220; y: progress.y - height; width: completion.width - x - 24; height: Theme.landscape ? 90 : 140; light: true; wrap: true; centered: Theme.landscape }
        Bar {
            id: progress

            x: info.x
            y: completion.height - height - 30
            width: info.width
            height: 56
            color: Theme.ink

            Label { id: progressText; anchors.fill: parent; look: "number"; font.pixelSize: 34; outlined: true; centered: true }
        }
    }
    Panel {
        anchors.fill: parent
        anchors.leftMargin: Theme.landscape ? completion.width + Theme.gap : 0
        anchors.topMargin: Theme.landscape ? 0 : completion.height + Theme.gap
        anchors.bottomMargin: Theme.landscape ? 0 : actions.height + Theme.gap
        look: "inset"

        ScrollView {
            id: scroll

            anchors.fill: parent

            Tiles { id: cells; width: scroll.width; columns: 5; padding: 16; spacing: 12 }
        }
    }
    Stack {
        id: actions

        anchors.bottom: parent.bottom
        width: completion.width
        align: "fill"

        Panel {
            id: video

            height: Theme.landscape ? 190 : 170

            Label { id: videoText; x: 24; width: watch.x - 36; height: video.height; look: "small"; wrap: true }
            Button { id: watch; x: video.width - width - 20; anchors.verticalCenter: parent.verticalCenter; width: Theme.landscape ? 230 : 290; icon: "icon_video"; key: "gacha_box_watch_and_pull"; handler: "OnViewAdClick" }
        }
        Item {
            height: Theme.touch

            IconButton { id: help; objectName: "helpButton"; icon: "icon_help"; look: "quiet"; handler: "OnInfoClick" }
            Button { id: amount; x: help.width + 14; width: Theme.landscape ? 130 : 200; look: "quiet"; handler: "OnChangePullAmountClick" }
            Button { id: pull; x: amount.x + amount.width + 14; width: actions.width - x; look: "money"; handler: "OnPullClick" }
            Button { id: review; x: amount.x; width: actions.width - x; key: "gacha_box_view_content"; handler: "OnViewLootBoxClick" }
        }
    }
}
