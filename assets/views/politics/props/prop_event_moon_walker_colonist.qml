import "../parts"

SceneryProp { footX: 600; footY: 1420; skin: "moon_walker_colonist" }
