import "../parts"

SceneryProp { footX: 1190; footY: 1545; sprite: "object_dog"; width: 170; height: 170 }
