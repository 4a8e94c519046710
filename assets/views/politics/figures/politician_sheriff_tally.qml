import "../parts"

Figure { skin: "sheriff_tally" }
