import QtQuick
import Landslide
import "parts"

// In portrait the tabs lie on the bottom edge, which leaves no room for a hand below them, and the page's rows stand
// right above them: the hand lies along the bar instead.
Pointer { angle: Theme.landscape ? -60 : -90 }
