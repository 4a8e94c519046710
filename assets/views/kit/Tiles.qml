import Landslide

// A grid.
Arrangement {
    flow: "grid"
    spacing: Theme.gap
}
