import "../parts"

Figure { skin: "barney_door" }
