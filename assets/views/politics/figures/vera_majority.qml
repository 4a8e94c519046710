import "../parts"

Figure { skin: "vera_majority" }
