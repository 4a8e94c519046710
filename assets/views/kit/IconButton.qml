import QtQuick
import Landslide

// A round button with only a picture.
Button {
    implicitWidth: Theme.touch
    radius: width / 2
    glossy: false
}
