import "../parts"

Walker { skin: "moon_walker_colonist" }
