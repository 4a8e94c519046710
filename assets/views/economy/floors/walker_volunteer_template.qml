import "../parts"

Walker { skin: "walker_volunteer" }
