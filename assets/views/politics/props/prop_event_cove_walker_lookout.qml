import "../parts"

SceneryProp { footX: 1590; footY: 1480; skin: "cove_walker_lookout" }
