import "../parts"

Figure { skin: "chuck_wagon" }
