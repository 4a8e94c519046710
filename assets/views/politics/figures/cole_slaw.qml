import "../parts"

Figure { skin: "cole_slaw" }
