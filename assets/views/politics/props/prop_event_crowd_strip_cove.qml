import "../parts"

SceneryProp { footX: 960; footY: 1850; sprite: "crowd_strip_cove"; width: 1920; height: 360; sway: 14 }
