import "../parts"

Walker { skin: "walker_intern" }
