import QtQuick
import Landslide

PanelWindow {
    icon: "icon_mail"

    Driver {
        type: "InboxDialog"
        property Item inboxEmpty: empty
        property string gridItemPrefab: "InboxGridItem"
        property Item gridItemLayout: rows
    }

    ScrollView {
        id: list

        anchors.fill: parent

        Stack { id: rows; width: list.width; padding: 14; align: "fill" }
    }

    Stack {
        id: empty

        anchors.centerIn: parent
        width: 760
        align: "center"
        visible: false

        Picture { width: 280; height: width; sprite: "icon_mail" }
        Label { width: empty.width; key: "inbox_empty_title"; look: "heading"; centered: true }
        Label { width: empty.width; key: "inbox_empty"; color: Theme.slate; centered: true; wrap: true }
    }
}
