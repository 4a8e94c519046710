import QtQuick
import Landslide

Rectangle {
    id: bar

    property Item pager

    color: Theme.navy

    Driver {
        type: "NavigationPanel"
        property Item shopNav: shop
        property Item lobbiesNav: lobbies
        property Item candidateNav: candidate
        property Item upgradesNav: upgrades
        property Item moreNav: more
    }

    Rectangle {
        x: Theme.landscape ? bar.width - width : 0
        width: Theme.landscape ? Theme.outline : bar.width
        height: Theme.landscape ? bar.height : Theme.outline
        color: Theme.ink
    }

    // In the order of the pages.
    Tiles {
        anchors.fill: parent
        spacing: 0
        columns: Theme.landscape ? 1 : 5
        cellHeight: Theme.landscape ? bar.height / 5 : bar.height

        MainTab { id: shop; pager: bar.pager; icon: "tab_shop"; key: "nav_shop"; dot: "ShopNotificationDot" }
        MainTab { id: lobbies; pager: bar.pager; icon: "tab_investments"; key: "nav_lobbies"; dot: "InvestmentsNotificationDot" }
        MainTab { id: candidate; pager: bar.pager; icon: "tab_candidate"; key: "nav_candidate"; dot: "CandidateNotificationDot" }
        MainTab { id: upgrades; pager: bar.pager; icon: "tab_upgrades"; key: "nav_upgrades"; dot: "AvailableUpgradeNotificationDot" }
        MainTab { id: more; pager: bar.pager; icon: "tab_more"; key: "nav_more"; dot: "MoreNotificationDot" }
    }
}
