import "../parts"

Walker { skin: "walker_granny" }
