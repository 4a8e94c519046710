import "../parts"

Walker { skin: "cove_walker_cook" }
