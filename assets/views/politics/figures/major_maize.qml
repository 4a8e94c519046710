import "../parts"

Figure { skin: "major_maize" }
