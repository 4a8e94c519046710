import QtQuick
import Landslide
import "parts"

// In portrait the tabs lie on the bottom edge, which leaves no room for a hand below them.
Pointer { angle: Theme.landscape ? -60 : -160 }
