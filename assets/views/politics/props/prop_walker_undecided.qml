import "../parts"

SceneryProp { footX: 330; footY: 1480; skin: "walker_undecided" }
