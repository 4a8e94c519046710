import "../parts"

Figure { skin: "rhoda_bull" }
