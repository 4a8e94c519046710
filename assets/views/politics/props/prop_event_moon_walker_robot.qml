import "../parts"

SceneryProp { footX: 1320; footY: 1420; skin: "moon_walker_robot" }
