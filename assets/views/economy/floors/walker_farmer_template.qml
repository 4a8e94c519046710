import "../parts"

Walker { skin: "walker_farmer" }
