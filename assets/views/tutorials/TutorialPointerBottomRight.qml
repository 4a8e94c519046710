import QtQuick
import Landslide
import "parts"

Pointer { angle: 135 }
