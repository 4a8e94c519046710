import "../parts"

Walker { skin: "walker_donor" }
