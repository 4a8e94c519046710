import "../parts"

Figure { skin: "mayor_evermore" }
