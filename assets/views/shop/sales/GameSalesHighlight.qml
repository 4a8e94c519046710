import QtQuick
import Landslide

Item {
    width: 250
    height: 188

    Driver {
        type: "IconAndLabelBehaviour"
        property Item icon: picture
        property Item label: name
    }

    Picture { id: picture; width: parent.width; height: 144 }
    Label { id: name; y: picture.height; width: parent.width; look: "small"; centered: true }
}
