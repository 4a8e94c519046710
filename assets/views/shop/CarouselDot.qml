import QtQuick
import Landslide

Rectangle { width: 22; height: 22; radius: 11; border.color: Theme.ink; border.width: 3 }
