import Landslide

// A row.
Arrangement {
    flow: "row"
    spacing: Theme.gap
}
