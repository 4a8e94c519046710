import "../parts"

SceneryProp { footX: 600; footY: 1420; skin: "walker_granny" }
