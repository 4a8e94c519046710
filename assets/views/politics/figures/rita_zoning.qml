import "../parts"

Figure { skin: "rita_zoning" }
