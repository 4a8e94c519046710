import QtQuick
import Landslide

ShopCard {
    id: card

    Driver {
        property Item timerPanel: card.timerItem
        property Item timerText: card.timerItem.labelItem
    }
}
