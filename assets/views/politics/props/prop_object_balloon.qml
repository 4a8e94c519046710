import "../parts"

SceneryProp { footX: 1330; footY: 960; sprite: "object_balloon"; width: 230; height: 230; sway: 14 }
