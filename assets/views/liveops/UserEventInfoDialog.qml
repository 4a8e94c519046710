import QtQuick
import Landslide

PanelWindow {
    icon: "feature_live_event"
    accent: Theme.epic

    Driver {
        type: "UserEventInfoDialog"
        property Item eventRewardsGridItemLayout: standing
        property string eventRewardsGridItemPrefab: "UserEventRewardsGridItem"
        property Item epicPointsHeader: header
        property Item epicPointsDescription: description
        property Item epicPointsProgressGridItemLayout: track
        property string epicPointsProgressGridItemPrefab: "EpicPointsProgressGridItem"
        property Item currentEventIcon: current.iconItem
    }

    TabRow {
        id: tabs

        width: parent.width

        Tab { id: current; icon: "feature_live_event"; key: "event_tab_current"; selected: true }
        Tab { objectName: "goalsTab"; icon: "feature_achievements"; key: "event_tab_goals"; handler: "OnEventAchievementsClick" }
    }

    Stack { id: standing; y: tabs.height + Theme.gap; width: Theme.landscape ? 730 : parent.width; align: "fill" }

    Panel {
        id: points

        x: Theme.landscape ? standing.width + Theme.gap : 0
        y: Theme.landscape ? standing.y : standing.y + standing.height + Theme.gap
        width: parent.width - x
        height: leave.y - y - Theme.gap

        Picture { x: 24; y: 24; width: 96; height: width; sprite: "resource_epic" }
        Label { id: header; x: 136; y: 20; width: help.x - x; height: 60; look: "heading" }
        Label { id: description; x: header.x; y: 80; width: header.width; look: "small"; color: Theme.slate }
        TouchArea {
            id: help

            anchors.right: parent.right
            width: Theme.touch
            height: 132
            handler: "OnEpicPointsInfoClick"

            Picture { anchors.centerIn: parent; width: 60; height: width; sprite: "icon_info" }
        }
        Tiles {
            id: track

            x: Theme.gap
            y: 140
            width: points.width - 2 * x
            columns: 5
            spacing: 12
            cellHeight: (points.height - y - Theme.gap - spacing) / 2
        }
    }

    Button {
        id: leave

        objectName: "backToMainGameButton"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 680
        icon: "icon_back"
        key: "event_leave"
        handler: "OnBackToMainGameClick"
    }
}
