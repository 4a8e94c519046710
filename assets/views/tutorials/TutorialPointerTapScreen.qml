import QtQuick
import Landslide
import "parts"

Pointer { angle: -25; scale: 1.4 }
