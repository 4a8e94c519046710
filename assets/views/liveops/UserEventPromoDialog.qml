import QtQuick
import Landslide

PanelWindow {
    component Ribbon: Chip { x: 24; y: 24; width: 300 }

    icon: "feature_live_event"
    accent: Theme.epic

    Driver {
        type: "UserEventPromoDialog"
        property Item promoBanner: banner
        property Item promoDescription: description
        property Item eventRewardsGridItemLayout: standing
        property string eventRewardsGridItemPrefab: "UserEventRewardsGridItem"
        property Item currentEventFrame: live
        property Item lastEventFrame: over
        property Item currentEventTab: current
        property Item lastEventTab: last
        property list<Item> currentEventIcons: [current.iconItem]
        property list<Item> pastEventIcons: [last.iconItem]
        property Item goToEventButton: go
    }

    TabRow {
        id: tabs

        width: parent.width

        Tab { id: current; icon: "feature_live_event"; key: "event_tab_current"; selected: live.visible; handler: "OnCurrentEventClicked" }
        Tab { id: last; icon: "feature_live_event"; key: "event_tab_last"; selected: over.visible; handler: "OnShowLastEventClick" }
        Tab { objectName: "badgesTab"; icon: "badge_epic_3"; key: "event_tab_badges"; handler: "OnDeluxeBadgesClicked" }
    }

    Panel {
        id: poster

        y: tabs.height + Theme.gap
        width: Theme.landscape ? 760 : parent.width
        height: (width - 20) * 400 / 960 + 20
        look: "dark"

        Picture { id: banner; anchors { fill: parent; margins: 10 } }
        Ribbon { id: live; icon: "icon_bolt"; key: "event_live" }
        Ribbon { id: over; icon: "icon_check"; key: "event_over" }
    }

    Label {
        id: description

        anchors { top: poster.bottom; topMargin: 12; left: poster.left; right: poster.right }
        height: Theme.landscape ? parent.height - y : 200
        wrap: true
        centered: true
        fontSizeMode: Text.Fit
    }

    Stack {
        id: standing

        x: Theme.landscape ? poster.width + Theme.gap : 0
        y: Theme.landscape ? poster.y : description.y + description.height + 12
        width: parent.width - x
        align: "fill"
    }

    Button {
        id: go

        anchors { horizontalCenter: standing.horizontalCenter; bottom: parent.bottom }
        width: 600
        look: "money"
        key: "event_go"
        handler: "OnGoToEventClick"
    }
}
