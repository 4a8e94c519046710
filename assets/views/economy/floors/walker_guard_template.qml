import "../parts"

Walker { skin: "walker_guard" }
