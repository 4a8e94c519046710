import "../parts"

Walker { skin: "walker_photographer" }
