import "../parts"

SceneryProp { footX: 1590; footY: 1480; skin: "moon_walker_local" }
