import QtQuick
import Landslide

PanelWindow {
    icon: "icon_news"

    Driver {
        type: "GameNewsDialog"
        property string newsGridItemPrefab: "GameNewsGridItem"
        property Item newsGridLayout: articles
        property Item forumsButton: forums
    }

    ScrollView {
        id: list

        anchors { fill: parent; bottomMargin: forums.visible ? forums.height + Theme.gap : 0 }

        Stack { id: articles; width: list.width; padding: 14; align: "fill" }
    }

    Button {
        id: forums

        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        width: 520
        key: "news_forums"
        handler: "OnForumsClick"
    }
}
