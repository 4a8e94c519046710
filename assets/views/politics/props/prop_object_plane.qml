import "../parts"

SceneryProp { footX: 1330; footY: 960; sprite: "object_plane"; width: 260; height: 260; sway: 14 }
