import "../parts"

Walker { skin: "walker_reporter" }
