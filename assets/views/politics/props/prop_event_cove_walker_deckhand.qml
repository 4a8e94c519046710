import "../parts"

SceneryProp { footX: 600; footY: 1420; skin: "cove_walker_deckhand" }
