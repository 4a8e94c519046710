import "../parts"

SceneryProp { footX: 1320; footY: 1420; skin: "cove_walker_cook" }
