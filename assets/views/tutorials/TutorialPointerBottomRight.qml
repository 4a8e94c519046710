import QtQuick
import Landslide
import "parts"

Pointer { angle: 110; beside: true }
