import "../parts"

Walker { skin: "moon_walker_local" }
