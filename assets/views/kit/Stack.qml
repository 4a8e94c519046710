import Landslide

// A column.
Arrangement {
    flow: "column"
    spacing: Theme.gap
}
