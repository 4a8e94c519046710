import "../parts"

Walker { skin: "walker_undecided" }
