import QtQuick
import Landslide
import "parts"

ServiceSheet {
    component KnownName: Button {
        objectName: "knownAccount"
        width: (parent.width - 2 * Theme.gap) / 3
        visible: false
        look: "quiet"
        handler: "OnAccountClick"
        argument: markup
    }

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
        Label { id: known; key: "account_known"; look: "small"; centered: true; wrap: true }

        Strip {
            spacing: Theme.gap

            KnownName { id: first }
            KnownName { id: second }
            KnownName { id: third }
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
        type: "AccountWindow"
        property Item guestPage: guest
        property Item memberPage: member
        property Item nameField: field
        property Item signInButton: signIn
        property Item nameLabel: name
        property Item knownLabel: known
        property list<Item> knownButtons: [first, second, third]
    }
}
