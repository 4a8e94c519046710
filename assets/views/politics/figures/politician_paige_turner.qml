import "../parts"

Figure { skin: "paige_turner" }
