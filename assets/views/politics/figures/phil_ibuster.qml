import "../parts"

Figure { skin: "phil_ibuster" }
