import "../parts"

Figure { skin: "otto_complete" }
