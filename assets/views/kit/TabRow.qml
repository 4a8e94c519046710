import QtQuick
import Landslide

// Tabs of equal width.
Tiles {
    columns: Math.max(1, visibleChildren.length)
    spacing: Theme.gap / 2
    cellHeight: Theme.landscape ? 88 : 120
}
