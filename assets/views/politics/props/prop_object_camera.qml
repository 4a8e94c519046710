import "../parts"

SceneryProp { footX: 1190; footY: 1545; sprite: "object_camera"; width: 160; height: 160 }
