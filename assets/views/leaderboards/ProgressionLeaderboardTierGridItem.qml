import QtQuick
import Landslide

Panel {
    id: row

    Driver {
        type: "ProgressionLeaderboardTierGridItem"
        property Item tierIcon: emblem
        property Item tierLabel: name
        property Item tierRangeLabel: range
        property Item tierRewardsLabel: rewards
    }

    Picture { id: emblem; x: 24; anchors.verticalCenter: parent.verticalCenter; width: 156; height: width }

    Column {
        x: 204
        anchors.verticalCenter: parent.verticalCenter
        width: row.width - x - 24
        spacing: 4

        Label { id: name; width: parent.width; look: "heading" }
        Label { id: range; width: parent.width; color: Theme.slate }
        Label { id: rewards; width: parent.width; look: "small"; wrap: true }
    }
}
