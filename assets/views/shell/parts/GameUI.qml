import QtQuick
import Landslide

// The whole screen. In portrait the bars lie above and below the pager; in landscape they stand beside it.
Rectangle {
    id: root

    anchors.fill: parent
    color: Theme.navy

    Driver {
        type: "UIManager"
        property Item topBufferContainer: topBuffer
        property Item bottomBufferContainer: bottomBuffer
        property Item topPanelImage: topBar.buntingItem
        property Item gameAreaContainer: gameArea
        property Item loadingPanel: loading
        property list<Item> enableOnFinish: [topBar, pager, tabs]
        property Item dialogGrid: pager
        property Item dialogContainer: container
        property Item candidateTapPanel: tapEffects
    }

    Driver { type: "UpgradeNotificationProcess" }

    Item { id: topBuffer; width: root.width; height: 88 }
    Item { id: bottomBuffer; anchors.bottom: parent.bottom; width: root.width; height: 64 }

    Item {
        id: gameArea

        anchors.fill: parent
        anchors.topMargin: topBuffer.visible ? topBuffer.height : 0
        anchors.bottomMargin: bottomBuffer.visible ? bottomBuffer.height : 0

        Item {
            id: pager

            anchors.fill: parent
            anchors.topMargin: topBar.height + (Theme.landscape ? 0 : features.thickness)
            anchors.bottomMargin: Theme.landscape ? 0 : tabs.height
            anchors.leftMargin: Theme.landscape ? tabs.width : 0
            anchors.rightMargin: Theme.landscape ? features.thickness : 0

            Driver {
                type: "DialogGrid"
                property var dialogs: ["ShopDialog", "InvestmentsDialog", "CandidateDialog", "UpgradesDialog", "MoreDialog"]
                property int defaultIndex: 1
                property string gridItemTemplate: "DialogGridItem"
                property Item sizeToTake: pager
                property Item gridLayoutGroup: pages
                property Item scrollRectSnap: scroller
            }

            ScrollView {
                id: scroller

                anchors.fill: parent
                scrollable: false
                vertical: false

                Driver { type: "UIScrollRectSnap"; tag: "MainNavScroll"; property Item gridLayoutGroup: pages }
                Strip { id: pages; spacing: 0 }
            }
        }

        Item { id: tapEffects; anchors.fill: pager }

        FeatureBar {
            id: features

            x: Theme.landscape ? gameArea.width - thickness : 0
            y: topBar.height
            length: Theme.landscape ? pager.height : gameArea.width
        }

        TabBar {
            id: tabs

            anchors.bottom: parent.bottom
            width: Theme.landscape ? 176 : gameArea.width
            height: Theme.landscape ? pager.height : 176
            pager: scroller
        }

        TopBar { id: topBar; width: gameArea.width; pager: scroller }
        Item { id: container; anchors.fill: parent; Driver { type: "DialogContainer" } }
    }

    // Below the dialogs, which stand over whatever a tooltip explains.
    Item {
        anchors.fill: gameArea

        Driver { type: "ToolTipManager"; property Item toolTipPanel: toolTips; property string toolTipWindowTemplate: "ToolTipWindow" }
        Item { id: toolTips; anchors.fill: parent }
    }

    LoadingScreen { id: loading; anchors.fill: parent }

    // Above the loading panel, where restart alerts appear.
    Item {
        anchors.fill: parent

        Driver {
            type: "DialogManager"
            property Item dialogPanel: dimmer
            property Item dialogPanelsContainer: panels
            property Item dialogPopupsContainer: popups
            property Item canvasGroupPanels: panels
            property Item canvasGroupPopups: popups
        }

        TouchArea {
            id: dimmer

            anchors.fill: parent
            cursorShape: Qt.ArrowCursor
            hoverEnabled: true
            handler: "OnDialogPanelClick"
            onWheel: wheel => wheel.accepted = true

            Rectangle { anchors.fill: parent; color: Theme.ink; opacity: 0.62 }
        }

        Item { id: panels; objectName: "panels"; anchors.fill: parent }
        Rectangle { anchors.fill: parent; color: Theme.ink; opacity: 0.5; visible: !panels.enabled && panels.visibleChildren.length > 0 }
        Item { id: popups; objectName: "popups"; anchors.fill: parent }
    }

    Item {
        anchors.fill: gameArea

        Driver { type: "ToasterManager"; property Item toasterPanel: toasts; property string toasterWindowTemplate: "ToasterWindow" }
        Item { id: toasts; objectName: "toasts"; anchors.fill: parent; anchors.topMargin: pager.y + Theme.gap }
    }
}
