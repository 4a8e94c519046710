import "../parts"

Walker { skin: "walker_fan" }
