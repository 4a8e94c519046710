import "../parts"

SceneryProp { footX: 600; footY: 1420; sprite: "stage_podium"; width: 290; height: 335 }
