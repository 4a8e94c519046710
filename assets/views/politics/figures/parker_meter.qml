import "../parts"

Figure { skin: "parker_meter" }
