import "../parts"

SceneryProp { footX: 960; footY: 1850; sprite: "crowd_strip_moon"; width: 1920; height: 360; sway: 14 }
