import "../parts"

SceneryProp { footX: 1330; footY: 960; sprite: "object_rocket"; width: 250; height: 250; sway: 14 }
