import QtQuick
import Landslide
import "parts"

ServiceSheet {
    id: window

    property var accounts: []

    titleKey: "account_title"
    noteKey: "account_local_note"
    icon: "icon_account"

    Stack {
        id: guest

        spacing: Theme.gap
        align: "fill"

        Label { key: "account_pitch"; centered: true; wrap: true }
        TextField { id: field; hintKey: "account_name_hint"; maximumLength: 20; handler: "OnSignInClick" }
        Button { id: signIn; key: "account_sign_in"; look: "money"; handler: "OnSignInClick" }
        Label { key: "account_known"; look: "small"; centered: true; wrap: true; visible: window.accounts.length > 0 }

        Tiles {
            columns: Theme.landscape ? 4 : 2
            spacing: Theme.gap
            cellHeight: Theme.touch
            visible: window.accounts.length > 0

            Repeater {
                model: window.accounts.slice(-4)

                Button {
                    objectName: "knownAccount"
                    markup: modelData
                    look: "quiet"
                    onActivated: driver.call("OnAccountClick", modelData)
                }
            }
        }
    }

    Stack {
        id: member

        spacing: Theme.gap
        align: "fill"

        Label { key: "account_signed_in_as"; centered: true }

        Panel {
            height: Theme.touch
            look: "inset"

            Label { id: name; anchors.fill: parent; look: "title"; centered: true; plain: true }
        }

        Label { key: "account_sign_out_warning"; centered: true; wrap: true }
        Button { objectName: "signOutButton"; key: "account_sign_out"; look: "quiet"; handler: "OnSignOutClick" }
    }

    Driver {
        id: driver

        type: "AccountWindow"
        property Item guestPage: guest
        property Item memberPage: member
        property Item nameField: field
        property Item signInButton: signIn
        property Item nameLabel: name
    }
}
