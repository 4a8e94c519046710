import "../parts"

Figure { skin: "patty_pan" }
