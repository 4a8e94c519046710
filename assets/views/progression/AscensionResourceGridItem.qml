import QtQuick
import Landslide

Panel {
    id: card

    width: 972
    height: Math.max(picture.height + 40, info.y + info.height + 22)
    color: Theme.white

    Driver {
        type: "AscensionResourceGridItem"
        property Item icon: picture
        property Item label: amount.labelItem
        property Item nameLabel: name
        property Item infoLabel: info
    }

    Picture { id: picture; x: 20; y: 20; width: Theme.touch * 1.1; height: width }
    Label { id: name; x: picture.width + 44; y: 14; width: amount.x - x - 12; height: amount.height; look: "heading" }
    Chip { id: amount; x: card.width - width - 18; y: 14; width: 220; pale: true }
    Label { id: info; x: name.x; y: name.y + name.height; width: card.width - x - 24; look: "small"; color: Theme.slate; wrap: true }
}
