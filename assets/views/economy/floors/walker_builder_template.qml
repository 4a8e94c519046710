import "../parts"

Walker { skin: "walker_builder" }
