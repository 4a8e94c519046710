import QtQuick
import Landslide

// The root of one of the five main screens.
Rectangle {
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    color: Theme.cream
}
