import "../parts"

Walker { skin: "moon_walker_robot" }
