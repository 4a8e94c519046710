import QtQuick
import Landslide

// Tabs of equal width.
Tiles {
    columns: Math.max(1, visibleChildren.length)
    spacing: Theme.gap / 2
    // A whole touch target high in portrait.
    cellHeight: Theme.landscape ? 88 : Theme.touch
}
