import "../parts"

Figure { skin: "fern_furrow" }
